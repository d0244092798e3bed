/*
 * Reacts to each copy of a printer-data print: status and message at its start, print time,
 * message and copy counter at its finish. _endProcess closes the run once, whatever its result.
 */
#include "rip/job/StrctVxlPrint.h"

#include "rip/job/AbMethodRequest.h"
#include "rip/job/JobMessages.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlVxl.h"

namespace rip {

StrctVxlPrint::StrctVxlPrint(int printerNo, const Key& key, std::shared_ptr<JobDir> job)
    : AbVxlJobStructure(printerNo, key, std::move(job))
{
}

bool StrctVxlPrint::_startHook(AbMethodRequest& request)
{
    // Other request kinds pass without any handling, as the first test is already true for them.
    return request.getMethodKind() != MethodKind::VxlPrint || _startVxlPrint(request);
}

bool StrctVxlPrint::_finishHook(AbMethodRequest& request)
{
    return request.getMethodKind() != MethodKind::VxlPrint || _finishVxlPrint(request);
}

bool StrctVxlPrint::_startVxlPrint(AbMethodRequest&)
{
    _changeJobsStatus(JobStatLiteral::IDX_EXEC_PRINT);
    _showInfo(JobMessages::PRN_START);
    return true;
}

bool StrctVxlPrint::_finishVxlPrint(AbMethodRequest& request)
{
    Guard guard(i_lock);
    if (i_infVxl)
        i_infVxl->setTimePrn(request.getTime());
    _showInfo(JobMessages::PRN_FINISH);
    // Raised after the finish message, which therefore goes out while the counter still stands at
    // this copy.
    ++i_cntCycle;
    return true;
}

void StrctVxlPrint::_endProcess(int result, AbMethodRequest&)
{
    Guard guard(i_lock);
    // Success shows nothing here, since each copy has already reported its own finish.
    _removeJob();
    if (result == JOB_CANCEL)
        _showInfo(JobMessages::CANCELED_COPY);
    else if (result != JOB_SUCCESS)
        _showInfo(JobMessages::PRN_ERR);
    _disposeJob();
}

} // namespace rip
