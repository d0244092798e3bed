/*
 * Keeps the single registry in a function-local static, built on first use.
 */
#include "rip/adjust/DeviceAdjustControlers.h"

namespace rip {

DeviceAdjustControlers& DeviceAdjustControlers::getInstance()
{
    static DeviceAdjustControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
