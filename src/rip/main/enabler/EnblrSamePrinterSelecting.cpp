/*
 * Compares each selected job's printer number with that of the first row: printers 1, 1, 2 are
 * refused at the third. An empty selection passes, since first() is reached only inside the loop.
 */
#include "rip/main/enabler/EnblrSamePrinterSelecting.h"

#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

namespace rip {

bool EnblrSamePrinterSelecting::isEnabled(bool bShow)
{
    const QList<std::shared_ptr<JobInfo>> rows = SelectionWalk::getSelectedJobs();
    for (const std::shared_ptr<JobInfo>& row : rows) {
        if (row->getPrinterNo() != rows.first()->getPrinterNo()) {
            SelectionWalk::advise(bShow, MSG_ADVICE);
            return false;
        }
    }
    return true;
}

} // namespace rip
