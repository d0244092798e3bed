/*
 * Connects the method indexes with the four condition store registries by giving ClassUtil one
 * lookup function per method.
 */
#include "rip/condition/ConditionClasses.h"

#include "rip/condition/ConditionControlers.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

void ConditionClasses::registerClasses()
{
    // The lambdas capture nothing and reach the registry only when called, so registering loads no
    // conditions. The returned pointer stays owned by the registry: callers must not delete it and
    // must expect null when a store could not be made.
    ClassUtil::setConditionControlerSource(MethodLiteral::IDX_COLOR, [](qint32 printerNo) -> AbConditionControler* {
        return ClConditionControlers::getInstance().getControler(printerNo);
    });
    ClassUtil::setConditionControlerSource(MethodLiteral::IDX_APP_SEP, [](qint32 printerNo) -> AbConditionControler* {
        return ApConditionControlers::getInstance().getControler(printerNo);
    });
    ClassUtil::setConditionControlerSource(MethodLiteral::IDX_RIP_SEP, [](qint32 printerNo) -> AbConditionControler* {
        return RpConditionControlers::getInstance().getControler(printerNo);
    });
    ClassUtil::setConditionControlerSource(MethodLiteral::IDX_VXL, [](qint32 printerNo) -> AbConditionControler* {
        return VxConditionControlers::getInstance().getControler(printerNo);
    });
}

} // namespace rip
