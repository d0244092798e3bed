/*
 * Constructs panels with or without a tabbed pane; a null pane leaves the panel parentless and in
 * no tab.
 */
#include "rip/ui/AbTabablePanel.h"

#include <QTabWidget>

namespace rip {

AbTabablePanel::AbTabablePanel(const QString& name, QWidget* parent)
    : AbMappablePanel(name, parent)
{
}

AbTabablePanel::AbTabablePanel(const QString& name, QTabWidget* parentTab)
    : AbMappablePanel(name, nullptr)
    , i_tabParent(parentTab)
{
    if (parentTab != nullptr)
        parentTab->addTab(this, name);
}

} // namespace rip
