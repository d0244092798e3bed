/*
 * Refuses when a selected job is open in the editor, but only for the job list.
 */
#include "rip/main/enabler/EnblrNotEditing.h"

#include "rip/dir/AbDirControler.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

namespace rip {

bool EnblrNotEditing::isEnabled(bool bShow)
{
    // Must come first: on an execution tab the answer is true without looking at the rows.
    if (SelectionWalk::isExecListActive())
        return true;
    return SelectionWalk::everyRow(bShow, MSG_ADVICE, [](AbDirControler& store, const JobInfo& row) {
        return !store.isJobEditing(row.getSubDir());
    });
}

} // namespace rip
