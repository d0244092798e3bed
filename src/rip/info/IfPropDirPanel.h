#pragma once

#include <memory>

namespace rip {

class JobDir;
class LayoutDir;

// An information panel that shows facts of the job folder and its layout folder (none for a
// printer-data-file job). The folders are only kept; the panel shows them on its next forceDisp.
class IfPropDirPanel
{
public:
    virtual ~IfPropDirPanel() = default;
    virtual void forceSetProperty(std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout) = 0;
};

} // namespace rip
