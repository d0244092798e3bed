/*
 * Counts the selected rows of the active table; none is refused just as two are, with the same
 * advice.
 */
#include "rip/main/enabler/EnblrOnlyOneJobSelecting.h"

#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrOnlyOneJobSelecting::isEnabled(bool bShow)
{
    if (SelectionWalk::getSelectedRows().size() == 1)
        return true;
    SelectionWalk::advise(bShow, MSG_ADVICE);
    return false;
}

} // namespace rip
