#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

// Stoppable check boxes; every item event, selected and deselected, is passed on.
class CheckBoxFactory final : public AbComponentFactory, public FactorySingleton<CheckBoxFactory>
{
public:
    // The selected icon is set only when one is given.
    cmn::StoppableCheckBox* create(const QString& name, IfComponentObserver* observer, const QIcon& icon = QIcon(),
                                   const QIcon& selectedIcon = QIcon());

private:
    CheckBoxFactory() = default;
    friend class FactorySingleton<CheckBoxFactory>;
};

} // namespace rip
