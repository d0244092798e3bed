#pragma once

#include "rip/condition/AbEditableConditionControler.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

// The print conditions of one printer for one method; the colour method's registry carries
// every condition it loads forward from older versions (_upgradeConditions).
template <qint32 Method>
class MethodConditionControler final : public AbEditableConditionControler {
public:
    explicit MethodConditionControler(int printerNo) : AbEditableConditionControler(printerNo, Method) {}

    // After the conditions are loaded: each one upgraded in name order
    // (VersionUpProcessor::upgradeCondition).
    void _upgradeConditions();
};

extern template class MethodConditionControler<MethodLiteral::IDX_COLOR>;
extern template class MethodConditionControler<MethodLiteral::IDX_APP_SEP>;
extern template class MethodConditionControler<MethodLiteral::IDX_RIP_SEP>;

using ClConditionControler = MethodConditionControler<MethodLiteral::IDX_COLOR>;
using ApConditionControler = MethodConditionControler<MethodLiteral::IDX_APP_SEP>;
using RpConditionControler = MethodConditionControler<MethodLiteral::IDX_RIP_SEP>;

} // namespace rip
