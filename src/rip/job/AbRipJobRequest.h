#pragma once

#include "rip/job/AbNativeRequest.h"

#include <memory>

namespace rip {

class JobDir;
class LayoutDir;
class XmlRip;
class XmlSpool;

// The base of every RIP request that works on one job placed on a layout: the layout, the
// job, the RIP document handed to the engine (the job's own, or a tile's) and the job's spool
// document as it was when the request was made.
class AbRipJobRequest : public AbNativeRequest
{
public:
    std::shared_ptr<JobDir> getJobDir() const { return i_dirJob; }
    std::shared_ptr<LayoutDir> getLayoutDir() const { return i_dirLay; }
    std::shared_ptr<XmlRip> getRipInfo() const { return i_infRip; }

protected:
    AbRipJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                    std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<XmlRip> ripInfo);

    // Writes the job's status and has its rows shown again.
    void _changeJobStatus(int status);

    const std::shared_ptr<LayoutDir> i_dirLay;
    const std::shared_ptr<JobDir> i_dirJob;
    const std::shared_ptr<XmlRip> i_infRip;
    const std::shared_ptr<XmlSpool> i_infSpool;
};

} // namespace rip
