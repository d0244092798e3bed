/*
 * Keeps the registry in a local static, whose initialisation C++ makes thread-safe.
 */
#include "rip/adjust/CutControlers.h"

namespace rip {

CutControlers& CutControlers::getInstance()
{
    static CutControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
