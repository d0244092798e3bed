#pragma once

#include "rip/ui/AbComponentFactory.h"

class QMenu;

namespace cmn {
class TablePane;
}

namespace rip {

// Table panes; the table header bears the pane's name too. With an observer: mouse presses on
// the table and on its header, key releases on the table, and selection changes of the table
// that are not part of an adjustment (with the table as source) are passed on. With a popup
// menu, the popup gesture on the table shows the menu at the mouse and is not passed on.
class TablePaneFactory final : public AbComponentFactory, public FactorySingleton<TablePaneFactory>
{
public:
    cmn::TablePane* create(const QString& name);
    cmn::TablePane* create(const QString& name, IfComponentObserver* observer);
    cmn::TablePane* create(const QString& name, IfComponentObserver* observer, QMenu* popupMenu);

private:
    TablePaneFactory() = default;
    friend class FactorySingleton<TablePaneFactory>;
    cmn::TablePane* _create(const QString& name, IfComponentObserver* observer, QMenu* popupMenu);
};

} // namespace rip
