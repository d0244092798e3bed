/*
 * Builds four labelled length spinners, one per edge, and passes an edit of one to the matching
 * handler of the subclass. The object name given to a spinner at creation is what update later
 * compares, so both must use the same constant.
 */
#include "rip/editor/image/panel/AbEdgePanel.h"

#include "rip/editor/image/panel/PanelText.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbEdgePanel::AbEdgePanel(const QString& name)
    : AbMappablePanel(name)
{
}

void AbEdgePanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    LengthSpinnerExPanelFactory& spinners = LengthSpinnerExPanelFactory::getInstance();
    const auto pair = [&](const char* label, const char* spinner) {
        i_mprCmp.addComponent(labels.create(panelName(label)));
        AbLengthSpinnerExPanel* made = spinners.create(panelName(spinner), this, SPIN_DECIMALS, SPIN_COLUMNS);
        i_mprCmp.addComponent(made);
        return made;
    };
    i_spnTop = pair(LBL_TOP, SPI_TOP);
    i_spnBottom = pair(LBL_BOTTOM, SPI_BOTTOM);
    i_spnLeft = pair(LBL_LEFT, SPI_LEFT);
    i_spnRight = pair(LBL_RIGHT, SPI_RIGHT);
}

void AbEdgePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    int row = 0;
    // The labels must follow the order of _spinners(), because row indexes both: row 2 pairs
    // LBL_LEFT with i_spnLeft.
    for (const char* label : {LBL_TOP, LBL_BOTTOM, LBL_LEFT, LBL_RIGHT}) {
        grid->addWidget(i_mprCmp.getComponent(panelName(label)), row, 0);
        grid->addWidget(_spinners().at(row), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
}

void AbEdgePanel::_startListener()
{
    for (AbLengthSpinnerExPanel* spinner : _spinners())
        spinner->startListener();
}

void AbEdgePanel::_stopListener()
{
    for (AbLengthSpinnerExPanel* spinner : _spinners())
        spinner->stopListener();
}

void AbEdgePanel::forceSetEdgeLimit(double min, double max)
{
    // Paused so that a value change caused by the new limits is not taken for a typed one. Both
    // calls are virtual, so a subclass override takes part, and listening is on afterwards even if
    // the caller had stopped it.
    _stopListener();
    for (AbLengthSpinnerExPanel* spinner : _spinners()) {
        spinner->setMinimum(min);
        spinner->setMaximum(max);
    }
    _startListener();
}

void AbEdgePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == panelName(SPI_TOP))
        _updateEdgeTop();
    else if (name == panelName(SPI_BOTTOM))
        _updateEdgeBottom();
    else if (name == panelName(SPI_LEFT))
        _updateEdgeLeft();
    else if (name == panelName(SPI_RIGHT))
        _updateEdgeRight();
}

} // namespace rip
