/*
 * Registers one source function for each of the four methods, through which its job store is
 * fetched. Registration has to run before a store is looked up by method.
 */
#include "rip/dir/DirClasses.h"

#include "rip/dir/ClDirControler.h"
#include "rip/dir/SeparationDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

void DirClasses::registerClasses()
{
    // The written return type gives the lambdas the common base pointer, although the
    // getInstance() calls return different classes.
    ClassUtil::setDirControlerSource(MethodLiteral::IDX_COLOR, []() -> AbDirControler* { return ClDirControler::getInstance(); });
    ClassUtil::setDirControlerSource(MethodLiteral::IDX_APP_SEP, []() -> AbDirControler* { return ApDirControler::getInstance(); });
    ClassUtil::setDirControlerSource(MethodLiteral::IDX_RIP_SEP, []() -> AbDirControler* { return RpDirControler::getInstance(); });
    ClassUtil::setDirControlerSource(MethodLiteral::IDX_VXL, []() -> AbDirControler* { return VxDirControler::getInstance(); });
}

} // namespace rip
