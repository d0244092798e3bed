#pragma once

#include "rip/job/AbNativeRequest.h"

#include <memory>

namespace rip {

class JobDir;
class XmlSpool;

// A request of the intake chain of a newly spooled job (its pre-RIP, input analysis and
// raster-preview inspection): the job folder and the job's spool document as it was when the
// request was made.
class AbIntakeRequest : public AbNativeRequest
{
public:
    std::shared_ptr<JobDir> getJobDir() const { return i_dirJob; }

protected:
    AbIntakeRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                    std::shared_ptr<JobDir> job);

    const std::shared_ptr<JobDir> i_dirJob;
    const std::shared_ptr<XmlSpool> i_infSpool;
};

} // namespace rip
