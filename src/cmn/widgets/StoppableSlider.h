#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QSlider>

namespace cmn {

// A slider whose change listeners are recorded and started as a group. The wheel moves it only
// while it has the focus (WheelOnFocus).
class StoppableSlider : public QSlider, public IfStoppableListener
{
public:
    explicit StoppableSlider(QWidget* parent = nullptr);
    StoppableSlider(Qt::Orientation orientation, int minimum, int maximum, int value, QWidget* parent = nullptr);

    void addChangeListener(const EventListenerPtr& listener) { i_lstnrChange_l.add(listener); }
    void removeChangeListener(const EventListenerPtr& listener) { i_lstnrChange_l.remove(listener); }
    void startListener() override { i_lstnrChange_l.start(); }
    void stopListener() override { i_lstnrChange_l.stop(); }

private:
    ListenerGate i_lstnrChange_l;
};

} // namespace cmn
