#pragma once

#include <memory>

namespace rip {

class PropDeviceAdjust;
class XmlPrint;

// A part of the device-adjustment tab: redrawn, handed the selected set and the job's print
// parameters.
class IfDeviceAdjustColleague
{
public:
    virtual ~IfDeviceAdjustColleague() = default;
    virtual void forceDisp() = 0;
    virtual void forceSetTarget(const std::shared_ptr<PropDeviceAdjust>& set) = 0;
    virtual void forceSetTarget(const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
