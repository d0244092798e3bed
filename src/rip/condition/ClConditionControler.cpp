/*
 * Binds the editable condition store to the colour method and passes its conditions through the
 * version upgrade.
 */
#include "rip/condition/ClConditionControler.h"

#include "rip/literal/MethodLiteral.h"
#include "rip/versionup/VersionUpProcessor.h"

namespace rip {

ClConditionControler::ClConditionControler(int printerNo)
    : AbEditableConditionControler(printerNo, MethodLiteral::IDX_COLOR)
{
}

void ClConditionControler::_upgradeConditions()
{
    for (const QString& name : enumAllCondition()) {
        // A name without a condition is skipped, and the remaining ones are still upgraded.
        if (const std::shared_ptr<PropCondition> condition = getProperty(name))
            VersionUpProcessor::getInstance().upgradeCondition(i_nmPrn, i_idxMethod, *condition);
    }
}

} // namespace rip
