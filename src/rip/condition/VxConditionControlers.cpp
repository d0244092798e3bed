/*
 * Hands getInstance() and disposeInstance() to StoreInstance, the holder of the single object.
 */
#include "rip/condition/VxConditionControlers.h"

namespace rip {

VxConditionControlers& VxConditionControlers::getInstance()
{
    return *StoreInstance<VxConditionControlers>::get();
}

void VxConditionControlers::disposeInstance()
{
    StoreInstance<VxConditionControlers>::dispose();
}

} // namespace rip
