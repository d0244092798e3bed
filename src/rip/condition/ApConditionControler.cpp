/*
 * Binds the shared editable condition store to the application separation's method index for one
 * printer.
 */
#include "rip/condition/ApConditionControler.h"

#include "rip/literal/MethodLiteral.h"

namespace rip {

ApConditionControler::ApConditionControler(int printerNo)
    : AbEditableConditionControler(printerNo, MethodLiteral::IDX_APP_SEP)
{
}

} // namespace rip
