#pragma once

#include <memory>

namespace rip {

class XmlEdit;
class XmlPrint;

// A child of the colour-replacement sub-tab: the set list and the working area.
class IfReplaceColleague {
public:
    virtual ~IfReplaceColleague() = default;

    virtual void forceDisp() = 0;
    // The shown job's edit parameters and the layout's print parameters.
    virtual void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
