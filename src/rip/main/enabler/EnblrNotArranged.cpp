/*
 * Checks the group kind of each selected job's layout and refuses on an arranged group. Other
 * group kinds pass, unlike in EnblrNotGrouping, which counts the jobs but shows the same message.
 */
#include "rip/main/enabler/EnblrNotArranged.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/XmlLayout.h"

namespace rip {

bool EnblrNotArranged::isEnabled(bool bShow)
{
    return SelectionWalk::everyRow(
        bShow, MSG_ADVICE,
        [](AbDirControler& store, const JobInfo& row) {
            // The cast is unchecked, so this test may only run on a store that keeps layouts.
            auto& layouts = static_cast<AbEditableDirControler&>(store);
            return SelectionWalk::getLayoutParam(layouts, *SelectionWalk::getJobDir(store, row))->queryGroupKind()
                   != JobStatLiteral::IDX_GRP_ARRANGED;
        },
        true, true);
}

} // namespace rip
