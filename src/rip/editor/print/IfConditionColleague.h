#pragma once

#include <memory>

namespace rip {

class XmlPrint;

// A panel of the print-settings tab: redrawn from the tab's target document, and handed each
// new target (stored, not redrawn).
class IfConditionColleague
{
public:
    virtual ~IfConditionColleague() = default;
    virtual void forceDisp() = 0;
    virtual void forceSetTarget(const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
