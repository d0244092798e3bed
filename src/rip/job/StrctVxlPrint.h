#pragma once

#include "rip/job/AbVxlJobStructure.h"

namespace rip {

// The print of a printer-data file, one print per copy:
//   start   status 34, "IJ2_JOB070_PRN_START" with the name and the copy
//   end     print time of the printer-data document, "IJ2_JOB071_PRN_FINISH", next copy
// At the end a cancel shows "IJ2_JOB033_CANCELED", a failure "EJ2_JOB072_PRN_ERR".
class StrctVxlPrint final : public AbVxlJobStructure
{
public:
    StrctVxlPrint(int printerNo, const Key& key, std::shared_ptr<JobDir> job);

protected:
    bool _startHook(AbMethodRequest& request) override;
    bool _finishHook(AbMethodRequest& request) override;
    void _endProcess(int result, AbMethodRequest& request) override;

    bool _finishVxlPrint(AbMethodRequest& request);
    bool _startVxlPrint(AbMethodRequest& request);
};

} // namespace rip
