#pragma once

#include <memory>

namespace rip {

class XmlEdit;

// An information panel that shows the job's edit parameters. The document is only kept (it may be null); the
// panel shows it on its next forceDisp.
class IfPropEditPanel
{
public:
    virtual ~IfPropEditPanel() = default;
    virtual void forceSetProperty(std::shared_ptr<XmlEdit> document) = 0;
};

} // namespace rip
