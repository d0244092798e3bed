#include "rip/db/RgbProfileControler.h"

namespace rip {

RgbProfileControler& RgbProfileControler::getInstance()
{
    static RgbProfileControler c_snglThis;
    return c_snglThis;
}

} // namespace rip
