#pragma once

#include <memory>

namespace rip {

class AbXmlArea;

// An information panel that shows the layout's print-area parameters. The document is only kept (it may be null); the
// panel shows it on its next forceDisp.
class IfPropAreaPanel
{
public:
    virtual ~IfPropAreaPanel() = default;
    virtual void forceSetProperty(std::shared_ptr<AbXmlArea> document) = 0;
};

} // namespace rip
