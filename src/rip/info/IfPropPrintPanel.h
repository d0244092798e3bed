#pragma once

#include <memory>

namespace rip {

class XmlPrint;

// An information panel that shows the layout's print parameters. The document is only kept (it may be null); the
// panel shows it on its next forceDisp.
class IfPropPrintPanel
{
public:
    virtual ~IfPropPrintPanel() = default;
    virtual void forceSetProperty(std::shared_ptr<XmlPrint> document) = 0;
};

} // namespace rip
