#pragma once

namespace rip {

// A tab or panel that follows the device profile of the editor's print document.
class IfDeviceProfileRelatedColleague
{
public:
    virtual ~IfDeviceProfileRelatedColleague() = default;
    virtual void forceDeviceProfileChanged() = 0;
};

} // namespace rip
