#include "rip/job/RequestRun.h"

#include "rip/job/AbJobStructure.h"

namespace rip::RequestRun {

void startCopy(const AbMethodRequest& request, AbMethodRequest::Rows& rows, int copy)
{
    if (copy > 1) {
        if (const std::shared_ptr<AbJobStructure> structure = request.getStructure())
            rows = structure->getProgressContents(request.getProgressKey());
    }
    for (const auto& r : rows)
        r->notifyTimes(copy);
    if (copy == 1 && !rows.isEmpty())
        rows.first()->start();
}

} // namespace rip::RequestRun
