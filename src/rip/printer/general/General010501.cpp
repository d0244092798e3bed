/*
 * Adds the head gap row, labelled LBL_PRNTG, after common rows.
 */
#include "rip/printer/general/General010501.h"

namespace rip {

void General010501::_createComponents()
{
    AbGeneralPanel::_createComponents();
    _addHeadGapRow(LBL_PRNTG);
}

} // namespace rip
