#pragma once

#include <memory>

namespace rip {

class XmlSpool;

// An information panel that shows values of a job's spool information.
class IfPropSpoolPanel
{
public:
    virtual ~IfPropSpoolPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<XmlSpool> spool) = 0;
};

} // namespace rip
