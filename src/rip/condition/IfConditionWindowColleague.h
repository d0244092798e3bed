#pragma once

namespace rip {

// A part of the print-condition window (the list, the tab group, its tabs) whose only mediator
// is the window: it redisplays itself from the current state when asked.
class IfConditionWindowColleague
{
public:
    virtual ~IfConditionWindowColleague() = default;

    virtual void forceDisp() = 0;
};

} // namespace rip
