/*
 * Adds the head gap row after the base's common rows.
 */
#include "rip/printer/general/General010401.h"

namespace rip {

void General010401::_createComponents()
{
    AbGeneralPanel::_createComponents();
    _addHeadGapRow();
}

} // namespace rip
