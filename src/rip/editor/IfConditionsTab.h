#pragma once

#include <memory>

namespace rip {

class XmlPrint;

// What the job editor asks of its print-settings tab ("pl___t202").
class IfConditionsTab
{
public:
    virtual ~IfConditionsTab() = default;

    virtual void forceSetTarget(const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
