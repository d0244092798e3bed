#include "tovra/spool/SpoolFileSelector.h"

#include "tovra/spool/ConditionAccessory.h"

namespace tovra {

rip::AbConditionAccessory* SpoolFileSelector::_createConditionAccessory(rip::FileChooser* chooser)
{
    return new ConditionAccessory(chooser);
}

} // namespace tovra
