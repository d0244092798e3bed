/*
 * Passes the conditions of one printer and method through the version upgrade, skipping names that
 * yield no condition.
 */
#include "rip/condition/MethodConditionControler.h"

#include "rip/versionup/VersionUpProcessor.h"

namespace rip {

template <qint32 Method>
void MethodConditionControler<Method>::_upgradeConditions()
{
    for (const QString& name : enumAllCondition()) {
        if (const std::shared_ptr<PropCondition> condition = getProperty(name))
            VersionUpProcessor::getInstance().upgradeCondition(i_nmPrn, i_idxMethod, *condition);
    }
}

// These match the extern declarations in the header; a further method needs a line in both places.
template class MethodConditionControler<MethodLiteral::IDX_COLOR>;
template class MethodConditionControler<MethodLiteral::IDX_APP_SEP>;
template class MethodConditionControler<MethodLiteral::IDX_RIP_SEP>;

} // namespace rip
