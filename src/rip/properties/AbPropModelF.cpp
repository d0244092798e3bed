#include "rip/properties/AbPropModelF.h"

namespace rip {

void AbPropModelF::_setDefaults()
{
    AbPropModel::_setDefaults();
    _setIfAbsent(IS_VERTICAL, false);
}

} // namespace rip
