/*
 * Forwards access to and disposal of the application separation's registry to StoreInstance, which
 * holds the single object.
 */
#include "rip/condition/ApConditionControlers.h"

namespace rip {

ApConditionControlers& ApConditionControlers::getInstance()
{
    return *StoreInstance<ApConditionControlers>::get();
}

void ApConditionControlers::disposeInstance()
{
    StoreInstance<ApConditionControlers>::dispose();
}

} // namespace rip
