#include "rip/properties/AbPropModelV.h"

namespace rip {

void AbPropModelV::_setDefaults()
{
    AbPropModel::_setDefaults();
    _setIfAbsent(IS_VERTICAL, true);
}

} // namespace rip
