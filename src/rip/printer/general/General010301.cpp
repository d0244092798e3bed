/*
 * Makes the common rows first, then appends wiping and rubbing.
 */
#include "rip/printer/general/General010301.h"

namespace rip {

void General010301::_createComponents()
{
    AbGeneralPanel::_createComponents();
    _addWipingRow();
    _addRubbingRow();
}

} // namespace rip
