/*
 * Makes the page's units through _addPreAndPrintUnits, without the base method.
 */
#include "rip/printer/heater/Heater010301.h"

namespace rip {

void Heater010301::_createComponents()
{
    _addPreAndPrintUnits();
}

} // namespace rip
