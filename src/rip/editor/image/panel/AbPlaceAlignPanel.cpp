/*
 * Builds the two gap spinners and the rearrange button and sorts their events. A changed gap goes
 * to the subclass, which decides what it applies to, while a press of the button goes straight to
 * the mediator.
 */
#include "rip/editor/image/panel/AbPlaceAlignPanel.h"

#include "rip/editor/image/IfPlaceMediator.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QLabel>
#include <QPushButton>

namespace rip {

AbPlaceAlignPanel::AbPlaceAlignPanel(IfPlaceMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPlace(mediator)
    , i_staImageEdit(state)
{
}

// Creates and registers the controls but puts them in no layout. The pointers are null until this
// has run, so the limit and listener methods must not be called earlier.
void AbPlaceAlignPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    LengthSpinnerExPanelFactory& spinners = LengthSpinnerExPanelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(panelName(LBL_SCAN)));
    i_spnScan = spinners.create(panelName(SPI_SCAN), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnScan);
    i_mprCmp.addComponent(labels.create(panelName(LBL_FEED)));
    i_spnFeed = spinners.create(panelName(SPI_FEED), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnFeed);
    i_btnRearrange = ButtonFactory::getInstance().create(panelName(BTN_REARRANGE), this);
    i_mprCmp.addComponent(i_btnRearrange);
}

void AbPlaceAlignPanel::_startListener()
{
    i_spnScan->startListener();
    i_spnFeed->startListener();
}

void AbPlaceAlignPanel::_stopListener()
{
    i_spnScan->stopListener();
    i_spnFeed->stopListener();
}

// The pause keeps a value change caused by the new limits from arriving as an edited gap. The feed
// spinner keeps listening meanwhile.
void AbPlaceAlignPanel::forceSetMarginScanLimit(double minimum, double maximum)
{
    i_spnScan->stopListener();
    i_spnScan->setMinimum(minimum);
    i_spnScan->setMaximum(maximum);
    i_spnScan->startListener();
}

void AbPlaceAlignPanel::forceSetMarginFeedLimit(double minimum, double maximum)
{
    i_spnFeed->stopListener();
    i_spnFeed->setMinimum(minimum);
    i_spnFeed->setMaximum(maximum);
    i_spnFeed->startListener();
}

void AbPlaceAlignPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == panelName(SPI_SCAN))
        _updateMarginScan();
    else if (name == panelName(SPI_FEED))
        _updateMarginFeed();
    else if (name == panelName(BTN_REARRANGE) && i_mdtrPlace != nullptr)
        i_mdtrPlace->reportPressRearrange();
}

} // namespace rip
