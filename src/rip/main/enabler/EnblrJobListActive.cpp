/*
 * The exact opposite of EnblrExecListActive, read from the same state, and equally silent.
 */
#include "rip/main/enabler/EnblrJobListActive.h"

#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrJobListActive::isEnabled(bool bShow)
{
    (void)bShow;
    return !SelectionWalk::isExecListActive();
}

} // namespace rip
