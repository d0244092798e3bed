/*
 * Forwards each popup command to the mediator, with the value, if any, fixed at construction; the
 * event is ignored, and with a null mediator nothing happens.
 */
#include "rip/editor/image/ImageEditCommands.h"

#include "rip/editor/image/IfImageEditActionsMediator.h"

namespace rip {

void CmdImageEditRotate::exec(const cmn::ActionEvent*)
{
    if (i_mdtrActions != nullptr)
        i_mdtrActions->reportChangeActionRotate(i_iRotate);
}

void CmdImageEditMirror::exec(const cmn::ActionEvent*)
{
    if (i_mdtrActions != nullptr)
        i_mdtrActions->reportChangeActionMirror(i_bMirror);
}

void CmdImageEditClearGroup::exec(const cmn::ActionEvent*)
{
    if (i_mdtrActions != nullptr)
        i_mdtrActions->reportActionClearGroup();
}

} // namespace rip
