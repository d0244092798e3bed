/*
 * Appends head gap, wiping and rubbing rows after the common ones.
 */
#include "rip/printer/general/General020301.h"

namespace rip {

void General020301::_createComponents()
{
    AbGeneralPanel::_createComponents();
    _addHeadGapRow();
    _addWipingRow();
    _addRubbingRow();
}

} // namespace rip
