/*
 * Couples one check box to the scan centring flag of an XmlAreaV. forceSetTarget narrows the given
 * area to that type, forceDisp shows its flag, and update writes a changed flag and then tells the
 * mediator. Without a suitable area the box is unchecked and disabled, and changes are ignored.
 */
#include "rip/editor/image/panel/PlaceWholePanel.h"

#include "cmn/logging/Logger.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/image/IfVrPlaceMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>

namespace rip {

PlaceWholePanel::PlaceWholePanel(IfVrPlaceMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPlace(mediator)
    , i_staImageEdit(state)
{
}

void PlaceWholePanel::_createComponents()
{
    i_chkCenter = CheckBoxFactory::getInstance().create(panelName(CHK_CENTER), this);
    i_mprCmp.addComponent(i_chkCenter);
}

void PlaceWholePanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_chkCenter);
    row->addStretch(1);
}

void PlaceWholePanel::forceSetTarget(const image_panels::Area& area)
{
    // The cast gives an empty pointer for a null area as well as for one of another type, so the
    // previous target never lingers. The test below warns in the second case alone.
    i_prmArea = std::dynamic_pointer_cast<XmlAreaV>(area);
    if (area && !i_prmArea)
        if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
            log->warning(QStringLiteral("The layout's print area is not one of roll media: it cannot be centred."));
}

void PlaceWholePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || source->objectName() != panelName(CHK_CENTER) || !i_prmArea)
        return;
    const bool on = i_chkCenter->isChecked();
    // An unchanged flag ends here, so the mediator hears of real changes and not of repeated
    // events.
    if (i_prmArea->isScanCentering() == on)
        return;
    i_prmArea->setScanCentering(on);
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeCenter();
}

void PlaceWholePanel::forceDisp()
{
    // With the listener stopped, setting the box from the area does not come back through update.
    i_chkCenter->stopListener();
    i_chkCenter->setChecked(i_prmArea && i_prmArea->isScanCentering());
    i_chkCenter->startListener();
    const int mode = i_staImageEdit.i_iEditMode;
    i_chkCenter->setEnabled(i_prmArea && mode != ImageEditState::EDIT_DUPLEX_PRINT_RECTO
                            && mode != ImageEditState::EDIT_DUPLEX_PRINT_VERSO);
}

} // namespace rip
