#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QRadioButton>

namespace cmn {

// A radio button whose item listeners are recorded and started as a group.
class StoppableRadioButton : public QRadioButton, public IfStoppableListener
{
public:
    explicit StoppableRadioButton(QWidget* parent = nullptr);
    explicit StoppableRadioButton(const QIcon& icon, QWidget* parent = nullptr);

    void addItemListener(const EventListenerPtr& listener) { i_lstnrItem_l.add(listener); }
    void removeItemListener(const EventListenerPtr& listener) { i_lstnrItem_l.remove(listener); }
    void startListener() override { i_lstnrItem_l.start(); }
    void stopListener() override { i_lstnrItem_l.stop(); }

private:
    ListenerGate i_lstnrItem_l;
};

} // namespace cmn
