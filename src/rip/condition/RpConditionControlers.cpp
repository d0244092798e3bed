/*
 * Passes both static calls on to StoreInstance, which keeps the instance and disposes of it.
 */
#include "rip/condition/RpConditionControlers.h"

namespace rip {

RpConditionControlers& RpConditionControlers::getInstance()
{
    return *StoreInstance<RpConditionControlers>::get();
}

void RpConditionControlers::disposeInstance()
{
    StoreInstance<RpConditionControlers>::dispose();
}

} // namespace rip
