/*
 * Counts the jobs in each selected job's layout, whatever the group kind: a count of 1 passes, 2
 * is refused. EnblrNotArranged asks for the kind instead.
 */
#include "rip/main/enabler/EnblrNotGrouping.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/XmlLayout.h"

namespace rip {

bool EnblrNotGrouping::isEnabled(bool bShow)
{
    return SelectionWalk::everyRow(
        bShow, MSG_ADVICE,
        [](AbDirControler& store, const JobInfo& row) {
            // The cast is unchecked, so this test may only run on a store that keeps layouts.
            auto& layouts = static_cast<AbEditableDirControler&>(store);
            return SelectionWalk::getLayoutParam(layouts, *SelectionWalk::getJobDir(store, row))->queryJobCounts() <= 1;
        },
        true, true);
}

} // namespace rip
