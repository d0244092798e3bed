#pragma once

#include <memory>

namespace rip {

class XmlVxl;

// An information panel that shows the printer-data-file information. The document is only kept (it may be null); the
// panel shows it on its next forceDisp.
class IfPropVxlPanel
{
public:
    virtual ~IfPropVxlPanel() = default;
    virtual void forceSetProperty(std::shared_ptr<XmlVxl> document) = 0;
};

} // namespace rip
