#pragma once

#include "rip/job/AbPrintJobStructure.h"

namespace rip {

class AbRipJobRequest;

// The RIP and printing of a layout. At queuing every job gets status 22. The layout document
// is saved at every end; success also needs every job's RIP document saved (-1 when any save
// fails; a layout that cannot be saved fails the structure with its jobs in status 1).
//
// Roles beyond the print family's:
//   RIP           start: status 30 on the request's job, "IJ1_JOB040_RIP_START" with its name;
//                 end: its RIP time, "IJ1_JOB041_RIP_FINISH", status 24 (28 when it only makes
//                 cut data)
//   RIP-and-print start: status 30 on every job, "IJ2_JOB060_RIPnPRN_START"; end: RIP-and-print
//                 time on every job, "IJ2_JOB061_RIPnPRN_FINISH", next copy (when a cut
//                 follows: status 28 on the request's job instead)
// A failed or cancelled RIP or RIP-and-print step removes its job's RIP data where the class
// says so; a failed print or cut leaves it.
class AbRipPrintJobStructure : public AbPrintJobStructure
{
protected:
    AbRipPrintJobStructure(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);

    int _queuedStatus() const override;
    void _changeJobStatus(AbRipJobRequest& request, int status);
    void _setTimeRIP(AbRipJobRequest& request, const std::optional<qint64>& time);
    void _showJobInfo(AbRipJobRequest& request, const char* key);

    int _succeed() override;
    int _failed() override;
    int _canceled() override;

    bool _startHook(AbMethodRequest& request) override;
    bool _finishHook(AbMethodRequest& request) override;
    void _showFailure(AbMethodRequest& request) override;
    void _afterOutcome(int result, AbMethodRequest& request) override;
    void _fileHeadingRows(const AbMethodRequest& request) override;

private:
    // The input path of the job whose RIP rows were last headed.
    QString i_sHeadedPath;
};

} // namespace rip
