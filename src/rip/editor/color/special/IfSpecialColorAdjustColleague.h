#pragma once

#include <memory>

namespace rip {

class XmlEdit;
class XmlPrint;

// A tab of the special-colour sub-tab: emphasis, composition and the adjustment group.
class IfSpecialColorAdjustColleague {
public:
    virtual ~IfSpecialColorAdjustColleague() = default;

    // Shows the values of the documents last given.
    virtual void forceDisp() = 0;
    // Takes the shown job's edit parameters and the layout's print parameters.
    virtual void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
