#pragma once

#include <memory>

namespace rip {

class XmlPrint;

// An information panel that shows values of a layout's print parameters.
class IfPropPrintPanel
{
public:
    virtual ~IfPropPrintPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<XmlPrint> print) = 0;
};

} // namespace rip
