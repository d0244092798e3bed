/*
 * Appends the head gap and wiping rows after common rows.
 */
#include "rip/printer/general/General020501.h"

namespace rip {

void General020501::_createComponents()
{
    AbGeneralPanel::_createComponents();
    _addHeadGapRow();
    _addWipingRow();
}

} // namespace rip
