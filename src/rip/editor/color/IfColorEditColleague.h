#pragma once

#include <memory>

namespace rip {

class XmlEdit;
class XmlPrint;

// A sub-tab or the list of the colour tab.
class IfColorEditColleague {
public:
    virtual ~IfColorEditColleague() = default;

    // Shows the current settings.
    virtual void forceDisp() = 0;
    // Takes the current job's edit parameters and the layout's print parameters.
    virtual void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
