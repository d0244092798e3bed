#pragma once

namespace cmn {

class ActionEvent;

// The command an action key runs, given the toolkit's event (null for a forced command).
class IfActionCommand
{
public:
    virtual ~IfActionCommand() = default;
    virtual void exec(const ActionEvent* event) = 0;
};

} // namespace cmn
