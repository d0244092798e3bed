#pragma once

#include <memory>

namespace rip {

class XmlAreaF;

// What the job editor asks of the print-area tab of a flatbed printer ("pl___p500").
class IfPrintAreaTab
{
public:
    virtual ~IfPrintAreaTab() = default;

    virtual void forceSetTarget(const std::shared_ptr<XmlAreaF>& area) = 0;
};

} // namespace rip
