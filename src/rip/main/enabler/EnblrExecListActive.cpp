/*
 * Reports whether an execution tab is active; bShow is ignored, so a refusal stays silent.
 */
#include "rip/main/enabler/EnblrExecListActive.h"

#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrExecListActive::isEnabled(bool bShow)
{
    (void)bShow;
    return SelectionWalk::isExecListActive();
}

} // namespace rip
