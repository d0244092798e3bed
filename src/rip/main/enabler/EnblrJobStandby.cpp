/*
 * Asks the folder controller about each selected row by its subfolder, leaving the walk, and the
 * advice on refusal, to SelectionWalk::everyRow.
 */
#include "rip/main/enabler/EnblrJobStandby.h"

#include "rip/dir/AbDirControler.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

namespace rip {

bool EnblrJobStandby::isEnabled(bool bShow)
{
    return SelectionWalk::everyRow(bShow, MSG_ADVICE, [](AbDirControler& store, const JobInfo& row) {
        return store.isJobStandby(row.getSubDir());
    });
}

} // namespace rip
