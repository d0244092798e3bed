/*
 * Hands the shared row walk a test on the row's own print count; the last argument makes a method
 * without a store answer true.
 */
#include "rip/main/enabler/EnblrSinglePrint.h"

#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

namespace rip {

bool EnblrSinglePrint::isEnabled(bool bShow)
{
    return SelectionWalk::everyRow(
        bShow, MSG_ADVICE,
        [](AbDirControler&, const JobInfo& row) {
            const QString cycle = QString::fromLatin1(JobInfo::CYCLE);
            return !row.containsKey(cycle) || row.getInteger(cycle) <= 1;
        },
        false, true);
}

} // namespace rip
