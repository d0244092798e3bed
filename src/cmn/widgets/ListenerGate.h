#pragma once

#include "cmn/widgets/IfEventListener.h"

#include <QList>
#include <QMutex>

namespace cmn {

// The listener list of one kind of event of a stoppable widget: the recorded listeners, and
// those of them that are attached (receive events). Registration is safe from any thread;
// events are dispatched on the thread that raises them (the GUI thread), outside the lock, so a
// listener may register or remove listeners while it is being called.
class ListenerGate final
{
public:
    ListenerGate() = default;
    ListenerGate(const ListenerGate&) = delete;
    ListenerGate& operator=(const ListenerGate&) = delete;

    // Records a listener (once; recording it again changes nothing). It is not attached.
    void add(const EventListenerPtr& listener);
    // Removes a listener from the record and detaches it.
    void remove(const EventListenerPtr& listener);
    // Attaches exactly the recorded listeners, in recording order.
    void start();
    // Detaches every listener.
    void stop();

    // Calls every attached listener in order.
    void dispatch(const ComponentEvent& event) const;

    QList<EventListenerPtr> getRecorded() const;
    bool isStarted() const;

private:
    mutable QMutex i_lock;
    QList<EventListenerPtr> i_lsnrRec_l;
    QList<EventListenerPtr> i_lsnrAttached_l;
    bool i_bStarted = false;
};

} // namespace cmn
