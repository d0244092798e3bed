/*
 * Keeps the one separation registry in a function-local static.
 */
#include "rip/adjust/SpColorAdjustControlers.h"

namespace rip {

SpColorAdjustControlers& SpColorAdjustControlers::getInstance()
{
    static SpColorAdjustControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
