/*
 * Ties one printer's editable condition store to the method index IDX_RIP_SEP.
 */
#include "rip/condition/RpConditionControler.h"

#include "rip/literal/MethodLiteral.h"

namespace rip {

RpConditionControler::RpConditionControler(int printerNo)
    : AbEditableConditionControler(printerNo, MethodLiteral::IDX_RIP_SEP)
{
}

} // namespace rip
