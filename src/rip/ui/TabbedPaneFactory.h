#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QList>
#include <QTabWidget>

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

// Stoppable tabbed panes; every change of the selected tab is passed on, each preceded by one
// request for a memory reclaim.
class TabbedPaneFactory final : public AbComponentFactory, public FactorySingleton<TabbedPaneFactory>
{
public:
    cmn::StoppableTabbedPane* create(const QString& name, IfComponentObserver* observer,
                                     QTabWidget::TabPosition placement = QTabWidget::North);
    // The pane with its listeners started, then the tabs added in order (a tab panel also gets
    // the pane as its parent tab) and the tab at selectedTab selected: the observer hears the
    // changes of this filling.
    cmn::StoppableTabbedPane* create(const QString& name, IfComponentObserver* observer, const QList<QWidget*>& tabs,
                                     int selectedTab, QTabWidget::TabPosition placement = QTabWidget::North);

private:
    TabbedPaneFactory() = default;
    friend class FactorySingleton<TabbedPaneFactory>;
};

} // namespace rip
