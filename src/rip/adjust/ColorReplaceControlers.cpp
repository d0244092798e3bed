/*
 * The single registry is a local static, built thread-safely when first requested.
 */
#include "rip/adjust/ColorReplaceControlers.h"

namespace rip {

ColorReplaceControlers& ColorReplaceControlers::getInstance()
{
    static ColorReplaceControlers c_snglThis;
    return c_snglThis;
}

} // namespace rip
