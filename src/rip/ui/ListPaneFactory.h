#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QStringList>

namespace cmn {
class ListPane;
}

namespace rip {

// List panes; a selection change is passed on (with the list as source) only when the list is
// not in the middle of an adjustment and its selection is not empty.
class ListPaneFactory final : public AbComponentFactory, public FactorySingleton<ListPaneFactory>
{
public:
    cmn::ListPane* create(const QString& name, IfComponentObserver* observer, int rows);
    // Filled and the entry at selectedIndex selected before any listener runs.
    cmn::ListPane* create(const QString& name, IfComponentObserver* observer, int rows, const QStringList& items,
                          int selectedIndex);

private:
    ListPaneFactory() = default;
    friend class FactorySingleton<ListPaneFactory>;
};

} // namespace rip
