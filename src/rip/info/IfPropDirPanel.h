#pragma once

#include <memory>

namespace rip {

class JobDir;
class LayoutDir;

// An information panel that shows values of a job folder and its layout folder (the latter
// none for printer-data files).
class IfPropDirPanel
{
public:
    virtual ~IfPropDirPanel() = default;
    // Keeps the document (null allowed); nothing is shown until the panel's forceDisp.
    virtual void forceSetProperty(std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout) = 0;
};

} // namespace rip
