/*
 * Builds a scan and a feed offset spinner and routes an edit of either to its own subclass
 * handler. The spinners exist only after _createComponents has run, so limits and listener calls
 * must come later.
 */
#include "rip/editor/image/panel/AbMovePanel.h"

#include "rip/editor/image/panel/PanelText.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbMovePanel::AbMovePanel(const QString& name)
    : AbMappablePanel(name)
{
}

void AbMovePanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    LengthSpinnerExPanelFactory& spinners = LengthSpinnerExPanelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(panelName(LBL_SCAN)));
    i_spnScan = spinners.create(panelName(SPI_SCAN), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnScan);
    i_mprCmp.addComponent(labels.create(panelName(LBL_FEED)));
    i_spnFeed = spinners.create(panelName(SPI_FEED), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnFeed);
}

void AbMovePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_SCAN)), 0, 0);
    grid->addWidget(i_spnScan, 0, 1);
    grid->addWidget(i_mprCmp.getComponent(panelName(LBL_FEED)), 1, 0);
    grid->addWidget(i_spnFeed, 1, 1);
    grid->setColumnStretch(1, 1);
}

void AbMovePanel::_startListener()
{
    i_spnScan->startListener();
    i_spnFeed->startListener();
}

void AbMovePanel::_stopListener()
{
    i_spnScan->stopListener();
    i_spnFeed->stopListener();
}

// Pauses only the feed spinner, directly and not through the virtual _stopListener, so a subclass
// override of that is not called. Listening is on afterwards, even if it was off before.
void AbMovePanel::forceSetMoveFeedLimit(double min, double max)
{
    i_spnFeed->stopListener();
    i_spnFeed->setMinimum(min);
    i_spnFeed->setMaximum(max);
    i_spnFeed->startListener();
}

void AbMovePanel::forceSetMoveScanLimit(double min, double max)
{
    i_spnScan->stopListener();
    i_spnScan->setMinimum(min);
    i_spnScan->setMaximum(max);
    i_spnScan->startListener();
}

// The spinners are told apart by object name, so the names set in _createComponents must stay
// different; any other source is ignored.
void AbMovePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == panelName(SPI_SCAN))
        _updateMoveScan();
    else if (name == panelName(SPI_FEED))
        _updateMoveFeed();
}

} // namespace rip
