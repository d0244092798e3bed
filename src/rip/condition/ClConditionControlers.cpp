/*
 * Gives access to the colour method's single registry and upgrades a store's conditions through
 * the _afterLoad hook, once they can be enumerated.
 */
#include "rip/condition/ClConditionControlers.h"

namespace rip {

ClConditionControlers& ClConditionControlers::getInstance()
{
    return *StoreInstance<ClConditionControlers>::get();
}

void ClConditionControlers::disposeInstance()
{
    StoreInstance<ClConditionControlers>::dispose();
}

void ClConditionControlers::_afterLoad(ClConditionControler& store)
{
    store._upgradeConditions();
}

} // namespace rip
