/*
 * Passes placement input on to the tab; the two settings are reported only when their store call
 * returns true.
 */
#include "rip/editor/image/FlTilePlacePanel.h"

#include "rip/editor/image/IfFlTilePlaceMediator.h"

namespace rip {

FlTilePlacePanel::FlTilePlacePanel(IfFlTilePlaceMediator* mediator, const QString& name)
    : AbTilePlacePanel(name), i_mdtrPlace(mediator)
{}

void FlTilePlacePanel::_pressRearrange()
{
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportPressRearrange();
}

void FlTilePlacePanel::_updateEvenReverse()
{
    // Storing stands first in the condition so that it also happens without a mediator.
    if (_storeEvenReverse() && i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeEvenReverse();
}

void FlTilePlacePanel::_updateFreeLocation()
{
    if (!_storeFreeLocation())
        return;
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeFreeLocation();
    // Comes after the report, so the enabled states are set once the tab has reacted.
    _setEnabled();
}

} // namespace rip
