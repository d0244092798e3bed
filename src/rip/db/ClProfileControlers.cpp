#include "rip/db/ClProfileControlers.h"

#include "rip/instance/ClassUtil.h"

namespace rip {

ClProfileControlers& ClProfileControlers::getInstance()
{
    static ClProfileControlers c_snglThis;
    return c_snglThis;
}

AbDeviceProfileControler* ClProfileControlers::_getControler(int printerNo)
{
    // The colour-method controller is the one the class factory hands out for method 0.
    return ClassUtil::getDeviceProfileControlerInstance(printerNo, 0);
}

} // namespace rip
