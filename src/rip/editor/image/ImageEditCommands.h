#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

class IfImageEditActionsMediator;

// The commands of the layout tab's popup menus: each hands its value to the tab.

// Turns the selected jobs to its angle.
class CmdImageEditRotate final : public cmn::IfActionCommand
{
public:
    CmdImageEditRotate(IfImageEditActionsMediator* mediator, int degrees) : i_iRotate(degrees), i_mdtrActions(mediator) {}
    void exec(const cmn::ActionEvent* event) override;

private:
    int i_iRotate;
    IfImageEditActionsMediator* i_mdtrActions;
};

// Mirrors the selected jobs, or takes their mirroring off.
class CmdImageEditMirror final : public cmn::IfActionCommand
{
public:
    CmdImageEditMirror(IfImageEditActionsMediator* mediator, bool mirror) : i_bMirror(mirror), i_mdtrActions(mediator) {}
    void exec(const cmn::ActionEvent* event) override;

private:
    bool i_bMirror;
    IfImageEditActionsMediator* i_mdtrActions;
};

// Takes the selected jobs out of the layout's group.
class CmdImageEditClearGroup final : public cmn::IfActionCommand
{
public:
    explicit CmdImageEditClearGroup(IfImageEditActionsMediator* mediator) : i_mdtrActions(mediator) {}
    void exec(const cmn::ActionEvent* event) override;

private:
    IfImageEditActionsMediator* i_mdtrActions;
};

} // namespace rip
