#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QStringList>

namespace cmn {
class StoppableComboBox;
}

namespace rip {

// Stoppable, non-editable combo boxes whose drop-down shows at most the given rows; only
// selections are passed on, never deselections.
class ComboBoxFactory final : public AbComponentFactory, public FactorySingleton<ComboBoxFactory>
{
public:
    cmn::StoppableComboBox* create(const QString& name, IfComponentObserver* observer, int rows);
    // Filled with the texts and the entry at selectedIndex selected, none of which is reported.
    cmn::StoppableComboBox* create(const QString& name, IfComponentObserver* observer, int rows,
                                   const QStringList& texts, int selectedIndex);

private:
    ComboBoxFactory() = default;
    friend class FactorySingleton<ComboBoxFactory>;
};

} // namespace rip
