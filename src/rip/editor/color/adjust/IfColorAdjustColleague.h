#pragma once

#include <memory>

namespace rip {

class AbPropCurve;
class XmlEdit;
class XmlPrint;

// The set list and the group of the colour adjustment sub-tab.
class IfColorAdjustColleague {
public:
    virtual ~IfColorAdjustColleague() = default;

    virtual void forceDisp() = 0;
    virtual void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) = 0;
    virtual void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
