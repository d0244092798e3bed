#include "rip/ui/TabbedPaneFactory.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/AbTabablePanel.h"

#include <QTabBar>

namespace rip {

cmn::StoppableTabbedPane* TabbedPaneFactory::create(const QString& name, IfComponentObserver* observer,
                                                    QTabWidget::TabPosition placement)
{
    auto* pane = new cmn::StoppableTabbedPane(placement);
    // All tabs stay visible: the tab bar never scrolls.
    pane->setUsesScrollButtons(false);
    pane->tabBar()->setExpanding(false);
    _setDesc(pane, name);
    const cmn::EventListenerPtr forward = forwarder(observer);
    pane->addChangeListener(cmn::FunctionListener::make([forward](const cmn::ComponentEvent& event) {
        MemStatControler::getInstance().invokeGc();
        forward->handleEvent(event);
    }));
    pane->startListener();
    return pane;
}

cmn::StoppableTabbedPane* TabbedPaneFactory::create(const QString& name, IfComponentObserver* observer,
                                                    const QList<QWidget*>& tabs, int selectedTab,
                                                    QTabWidget::TabPosition placement)
{
    cmn::StoppableTabbedPane* pane = create(name, observer, placement);
    for (QWidget* tab : tabs) {
        if (tab == nullptr)
            continue;
        pane->addTab(tab, tab->objectName());
        if (auto* panel = dynamic_cast<AbTabablePanel*>(tab))
            panel->setParentTab(pane);
    }
    pane->setCurrentIndex(selectedTab);
    return pane;
}

} // namespace rip
