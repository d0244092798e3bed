/*
 * Keeps the one print-area registry in a function-local static.
 */
#include "rip/adjust/PrintAreaControlers.h"

namespace rip {

PrintAreaControlers& PrintAreaControlers::getInstance()
{
    static PrintAreaControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
