/*
 * Passes when the job list's method has a controller that keeps layouts; a null controller means
 * refusal.
 */
#include "rip/main/enabler/EnblrEditableTable.h"

#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrEditableTable::isEnabled(bool bShow)
{
    if (SelectionWalk::getEditableDirControler())
        return true;
    SelectionWalk::advise(bShow, MSG_ADVICE);
    return false;
}

} // namespace rip
