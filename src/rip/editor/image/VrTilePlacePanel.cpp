#include "rip/editor/image/VrTilePlacePanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/image/IfVrTilePlaceMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>

#include <stdexcept>

namespace rip {

using K = TilePanelKit;

VrTilePlacePanel::VrTilePlacePanel(IfVrTilePlaceMediator* mediator, const QString& name)
    : AbTilePlacePanel(name), i_mdtrPlace(mediator)
{}

void VrTilePlacePanel::_createComponents()
{
    AbTilePlacePanel::_createComponents();
    i_chkCenter = CheckBoxFactory::getInstance().create(K::L(CHK_CENTER), this);
    i_mprCmp.addComponent(i_chkCenter);
}

void VrTilePlacePanel::_layoutComponents()
{
    AbTilePlacePanel::_layoutComponents();
    i_grid->addWidget(i_chkCenter, 6, 0, 1, 2);
}

void VrTilePlacePanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area,
                                      const std::shared_ptr<EditJobStructure>& job,
                                      const std::shared_ptr<TilePlaceParam>& place)
{
    std::shared_ptr<XmlAreaV> roll = std::dynamic_pointer_cast<XmlAreaV>(area);
    if (area && !roll)
        throw std::invalid_argument("the roll tile placement needs the roll-media area document");
    i_prmArea = roll;
    AbTilePlacePanel::forceSetTarget(job, place);
}

void VrTilePlacePanel::forceDisp()
{
    AbTilePlacePanel::forceDisp();
    K::showChecked(i_chkCenter, i_prmArea && i_prmArea->isScanCentering());
    _setEnabled();
}

void VrTilePlacePanel::_setEnabled()
{
    AbTilePlacePanel::_setEnabled();
    i_chkCenter->setEnabled(i_prmArea != nullptr);
}

void VrTilePlacePanel::_pressRearrange()
{
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportPressRearrange();
}

void VrTilePlacePanel::_updateEvenReverse()
{
    if (_storeEvenReverse() && i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeEvenReverse();
}

void VrTilePlacePanel::_updateFreeLocation()
{
    if (!_storeFreeLocation())
        return;
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeFreeLocation();
    _setEnabled();
}

void VrTilePlacePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != i_chkCenter || source == nullptr) {
        AbTilePlacePanel::update(source, event);
        return;
    }
    K::guard([this] {
        if (!i_prmArea)
            return;
        const bool on = i_chkCenter->isChecked();
        if (i_prmArea->isScanCentering() == on)
            return;
        i_prmArea->setScanCentering(on);
        if (i_mdtrPlace != nullptr)
            i_mdtrPlace->reportChangeCenter();
    });
}

} // namespace rip
