/*
 * Holds the one registry as a function-local static, which C++ initialises thread-safely.
 */
#include "rip/adjust/ClColorAdjustControlers.h"

namespace rip {

ClColorAdjustControlers& ClColorAdjustControlers::getInstance()
{
    static ClColorAdjustControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
