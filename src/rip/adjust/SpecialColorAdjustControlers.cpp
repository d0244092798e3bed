/*
 * Keeps the registry in a function-local static, which the language constructs once even when
 * threads race.
 */
#include "rip/adjust/SpecialColorAdjustControlers.h"

namespace rip {

SpecialColorAdjustControlers& SpecialColorAdjustControlers::getInstance()
{
    static SpecialColorAdjustControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
