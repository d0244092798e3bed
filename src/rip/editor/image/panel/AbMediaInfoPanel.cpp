/*
 * Shows the media width and length held by the printer status controller in two read-only fields
 * and offers a button to request them. The button only starts the request; the fields change when
 * mediaStatusChanged or another caller runs forceDisp, which reads the controller afresh.
 */
#include "rip/editor/image/panel/AbMediaInfoPanel.h"

#include "cmn/widgets/TextField.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rip {

AbMediaInfoPanel::AbMediaInfoPanel(const QString& name)
    : AbMappablePanel(name)
{
}

void AbMediaInfoPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* label : {LBL_MEDIA, LBL_WIDTH, LBL_HEIGHT})
        i_mprCmp.addComponent(labels.create(panelName(label)));
    // Shared by both fields so that they match: read-only, since the values come from the printer
    // status, and right-aligned as numbers.
    const auto field = [this](const char* name) {
        cmn::TextField* made = TextFieldFactory::getInstance().create(panelName(name), TEXT_COLUMNS);
        made->setReadOnly(true);
        made->setAlignment(Qt::AlignRight);
        i_mprCmp.addComponent(made);
        return made;
    };
    i_txtWidth = field(TXT_WIDTH);
    i_txtHeight = field(TXT_HEIGHT);
    i_btnGetMediaSize = ButtonFactory::getInstance().create(panelName(BTN_GET_MEDIA_SIZE), this);
    i_mprCmp.addComponent(i_btnGetMediaSize);
}

void AbMediaInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_MEDIA)), 0, 0, Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_WIDTH)), 0, 1, Qt::AlignLeft);
    grid->addWidget(i_txtWidth, 0, 2);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_HEIGHT)), 1, 1, Qt::AlignLeft);
    grid->addWidget(i_txtHeight, 1, 2);
    grid->addWidget(i_btnGetMediaSize, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
}

void AbMediaInfoPanel::forceDisp()
{
    AbPrnStatControler* status = EditorControler::getInstance().getPrnStatControler();
    // Without a status controller the fields are emptied, so that no size from an earlier display
    // remains.
    if (status == nullptr) {
        i_txtWidth->clear();
        i_txtHeight->clear();
        return;
    }
    i_txtWidth->setText(PrnStatLiteral::getMediaWidthString(status->getValidScan()));
    i_txtHeight->setText(PrnStatLiteral::getMediaHeightString(status->getValidFeed()));
}

// A notification carries no values, so the whole display is read again.
void AbMediaInfoPanel::mediaStatusChanged()
{
    forceDisp();
}

// Leaves the fields alone, as no new size is available yet at the moment of the click.
void AbMediaInfoPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == panelName(BTN_GET_MEDIA_SIZE))
        EditorControler::getInstance().showMediaStatus();
}

} // namespace rip
