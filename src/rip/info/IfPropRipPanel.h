#pragma once

#include <memory>

namespace rip {

class XmlRip;

// An information panel that shows values of a job's (or one tile's) RIP information.
class IfPropRipPanel
{
public:
    virtual ~IfPropRipPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<XmlRip> rip) = 0;
};

} // namespace rip
