#pragma once

#include "rip/job/WorkerMpPrintMethod.h"

namespace rip {

// The worker of a printer's RIP-and-print channel: the first-print turn, then the RIP permit,
// then (holding the RIP permit) the print permit; given back print first, then RIP.
class WorkerMpRipPrintMethod final : public WorkerMpPrintMethod
{
public:
    WorkerMpRipPrintMethod(const QString& name, AbMethodChannel& channel, cmn::OrderedSemaphore& ripSemaphore,
                           cmn::OrderedSemaphore& printSemaphore, int printerNo);

protected:
    bool _acquire(AbMethodRequest& request) override;
    void _release() override;

private:
    cmn::OrderedSemaphore& i_oSemPrint;
};

} // namespace rip
