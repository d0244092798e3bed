#pragma once

#include "rip/job/AbMpMethodWorker.h"

namespace rip {

// The worker of a printer's print channel: before the print permit it waits until its
// request's structure is the oldest print structure of the printer, asking again every
// sleep time of the semaphore, so that a printer prints its jobs in the order of the commands.
class WorkerMpPrintMethod : public AbMpMethodWorker
{
public:
    WorkerMpPrintMethod(const QString& name, AbMethodChannel& channel, cmn::OrderedSemaphore& semaphore,
                        int printerNo);

    int getPrinterNo() const { return i_nmPrn; }

protected:
    bool _acquire(AbMethodRequest& request) override;

    // The first-print turn; false when given up.
    bool _waitFirstPrint(const AbMethodRequest& request);

    const int i_nmPrn;
};

} // namespace rip
