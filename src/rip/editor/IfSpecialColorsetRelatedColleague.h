#pragma once

namespace rip {

// A tab or panel that follows the special colour set of the print document.
class IfSpecialColorsetRelatedColleague
{
public:
    virtual ~IfSpecialColorsetRelatedColleague() = default;
    virtual void forceSpecialColorsetChanged() = 0;
};

} // namespace rip
