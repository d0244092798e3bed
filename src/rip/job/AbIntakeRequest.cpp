#include "rip/job/AbIntakeRequest.h"

#include "rip/dir/JobDir.h"
#include "rip/properties/XmlSpool.h"

namespace rip {

AbIntakeRequest::AbIntakeRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                                 std::shared_ptr<JobDir> job)
    : AbNativeRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirJob(std::move(job))
    , i_infSpool(i_dirJob ? i_dirJob->_getSpoolInfo() : nullptr)
{
}

} // namespace rip
