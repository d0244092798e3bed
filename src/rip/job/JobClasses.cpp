/*
 * Registers a function, so KivJobBuilder::getInstance is first called when a builder is asked for.
 */
#include "rip/job/JobClasses.h"

#include "rip/instance/ClassUtil.h"
#include "rip/job/KivJobBuilder.h"

namespace rip {

void JobClasses::registerClasses()
{
    ClassUtil::setJobBuilderSource([]() -> AbJobBuilder* { return &KivJobBuilder::getInstance(); });
}

} // namespace rip
