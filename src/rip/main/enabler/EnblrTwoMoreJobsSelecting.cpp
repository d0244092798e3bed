/*
 * Counts distinct selected rows; without an active table the count is 0, which is advised and
 * refused too.
 */
#include "rip/main/enabler/EnblrTwoMoreJobsSelecting.h"

#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrTwoMoreJobsSelecting::isEnabled(bool bShow)
{
    if (SelectionWalk::getSelectedRows().size() >= 2)
        return true;
    SelectionWalk::advise(bShow, MSG_ADVICE);
    return false;
}

} // namespace rip
