#pragma once

#include <memory>

namespace rip {

class AbXmlArea;

// An information panel that shows values of a layout's print-area parameters.
class IfPropAreaPanel
{
public:
    virtual ~IfPropAreaPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<AbXmlArea> area) = 0;
};

} // namespace rip
