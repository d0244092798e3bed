#include "rip/editor/image/panel/AbPrintAreaInfoPanel.h"

#include "cmn/math/RectDouble.h"
#include "cmn/widgets/AbLengthTextField.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbPrintAreaInfoPanel::AbPrintAreaInfoPanel(const QString& name)
    : AbMappablePanel(name)
{
}

bool AbPrintAreaInfoPanel::_hasFeedRow()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    return !model || model->isFlat();
}

void AbPrintAreaInfoPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    LengthTextFieldFactory& fields = LengthTextFieldFactory::getInstance();
    i_mprCmp.addComponent(labels.create(panelName(LBL_AREA)));
    i_mprCmp.addComponent(labels.create(panelName(LBL_AREA_SCAN)));
    i_txtAreaScan = fields.create(panelName(TXT_AREA_SCAN), TEXT_DECIMALS, TEXT_COLUMNS);
    i_txtAreaScan->setReadOnly(true);
    i_mprCmp.addComponent(i_txtAreaScan);
    if (_hasFeedRow()) {
        i_mprCmp.addComponent(labels.create(panelName(LBL_AREA_FEED)));
        i_txtAreaFeed = fields.create(panelName(TXT_AREA_FEED), TEXT_DECIMALS, TEXT_COLUMNS);
        i_txtAreaFeed->setReadOnly(true);
        i_mprCmp.addComponent(i_txtAreaFeed);
    }
}

void AbPrintAreaInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_AREA)), 0, 0, Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_AREA_SCAN)), 0, 1, Qt::AlignLeft);
    grid->addWidget(i_txtAreaScan, 0, 2);
    if (i_txtAreaFeed != nullptr) {
        grid->addWidget(i_mprCmp.getComponent(panelName(LBL_AREA_FEED)), 1, 1, Qt::AlignLeft);
        grid->addWidget(i_txtAreaFeed, 1, 2);
    }
    grid->setColumnStretch(2, 1);
}

void AbPrintAreaInfoPanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area)
{
    i_prmArea = area;
}

void AbPrintAreaInfoPanel::forceDisp()
{
    const std::shared_ptr<cmn::RectDouble> area = i_prmArea ? i_prmArea->queryPrintArea() : nullptr;
    i_txtAreaScan->setEnabled(area != nullptr);
    if (area)
        i_txtAreaScan->setLength(area->getWidth());
    else
        i_txtAreaScan->setValue(std::nullopt);
    if (i_txtAreaFeed != nullptr) {
        i_txtAreaFeed->setEnabled(area != nullptr);
        if (area)
            i_txtAreaFeed->setLength(area->getHeight());
        else
            i_txtAreaFeed->setValue(std::nullopt);
    }
}

} // namespace rip
