/*
 * Forwards the angle fixed at construction to the mediator, and does nothing when the mediator is
 * null.
 */
#include "rip/editor/image/CmdTileEditRotate.h"

#include "rip/editor/image/IfTileEditActionsMediator.h"

namespace rip {

void CmdTileEditRotate::exec(const cmn::ActionEvent*)
{
    if (i_mdtrActions != nullptr)
        i_mdtrActions->reportChangeActionRotate(i_iRotate);
}

} // namespace rip
