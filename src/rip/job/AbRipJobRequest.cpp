#include "rip/job/AbRipJobRequest.h"

#include "rip/dir/JobDir.h"
#include "rip/job/AbJobStructure.h"

namespace rip {

AbRipJobRequest::AbRipJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous,
                                 std::shared_ptr<AbRipNativeParent> binding, std::shared_ptr<LayoutDir> layout,
                                 std::shared_ptr<JobDir> job, std::shared_ptr<XmlRip> ripInfo)
    : AbNativeRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirLay(std::move(layout))
    , i_dirJob(std::move(job))
    , i_infRip(std::move(ripInfo))
    , i_infSpool(i_dirJob ? i_dirJob->_getSpoolInfo() : nullptr)
{
}

void AbRipJobRequest::_changeJobStatus(int status)
{
    if (i_dirJob)
        AbJobStructure::writeJobStatus(*i_dirJob, status);
}

} // namespace rip
