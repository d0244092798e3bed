#pragma once

#include <memory>

namespace rip {

class XmlEdit;

// An information panel that shows values of a job's edit parameters.
class IfPropEditPanel
{
public:
    virtual ~IfPropEditPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<XmlEdit> edit) = 0;
};

} // namespace rip
