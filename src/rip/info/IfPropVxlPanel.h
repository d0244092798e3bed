#pragma once

#include <memory>

namespace rip {

class XmlVxl;

// An information panel that shows values of a printer-data file's information.
class IfPropVxlPanel
{
public:
    virtual ~IfPropVxlPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<XmlVxl> vxl) = 0;
};

} // namespace rip
