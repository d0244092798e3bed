#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

class IfTileEditActionsMediator;

// Turns the selected tile to its angle: hands the angle to the tiling tab.
class CmdTileEditRotate final : public cmn::IfActionCommand
{
public:
    CmdTileEditRotate(IfTileEditActionsMediator* mediator, int degrees) : i_iRotate(degrees), i_mdtrActions(mediator) {}
    void exec(const cmn::ActionEvent* event) override;

private:
    int i_iRotate;
    IfTileEditActionsMediator* i_mdtrActions;
};

} // namespace rip
