#pragma once

#include <memory>

namespace rip {

class XmlLayout;

// An information panel that shows values of the layout parameters.
class IfPropLayoutPanel
{
public:
    virtual ~IfPropLayoutPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<XmlLayout> layout) = 0;
};

} // namespace rip
