#include "rip/db/CmykProfileControler.h"

namespace rip {

CmykProfileControler& CmykProfileControler::getInstance()
{
    static CmykProfileControler c_snglThis;
    return c_snglThis;
}

} // namespace rip
