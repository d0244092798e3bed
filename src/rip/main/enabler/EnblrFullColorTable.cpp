/*
 * Recognises the colour method by the runtime type of the job list's folder controller; a null
 * controller fails the cast and is refused.
 */
#include "rip/main/enabler/EnblrFullColorTable.h"

#include "rip/dir/ClDirControler.h"
#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrFullColorTable::isEnabled(bool bShow)
{
    if (dynamic_cast<ClDirControler*>(SelectionWalk::getDirControler()))
        return true;
    SelectionWalk::advise(bShow, MSG_ADVICE);
    return false;
}

} // namespace rip
