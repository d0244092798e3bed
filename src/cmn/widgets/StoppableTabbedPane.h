#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QTabWidget>

namespace cmn {

// A tabbed pane whose change listeners (a change of the selected tab, also the one caused by
// adding the first tab) are recorded and started as a group.
class StoppableTabbedPane : public QTabWidget, public IfStoppableListener
{
public:
    explicit StoppableTabbedPane(QWidget* parent = nullptr);
    explicit StoppableTabbedPane(QTabWidget::TabPosition placement, QWidget* parent = nullptr);

    void addChangeListener(const EventListenerPtr& listener) { i_lstnrChange_l.add(listener); }
    void removeChangeListener(const EventListenerPtr& listener) { i_lstnrChange_l.remove(listener); }
    void startListener() override { i_lstnrChange_l.start(); }
    void stopListener() override { i_lstnrChange_l.stop(); }

private:
    ListenerGate i_lstnrChange_l;
};

} // namespace cmn
