/*
 * Makes one print heater unit, without reading the setHeaters list.
 */
#include "rip/printer/heater/Heater040201.h"

namespace rip {

void Heater040201::_createComponents()
{
    _addUnit(PNL_PRN, TTL_PRN, IDX_PRN);
}

} // namespace rip
