/*
 * Keeps two lists under one mutex: add() and remove() maintain the record, start() copies it to
 * the attached list and stop() empties that copy. dispatch() calls the attached listeners.
 */
#include "cmn/widgets/ListenerGate.h"

namespace cmn {

void ListenerGate::add(const EventListenerPtr& listener)
{
    if (!listener)
        return;
    QMutexLocker guard(&i_lock);
    // A listener added after start() receives nothing until start() is called again.
    if (!i_lsnrRec_l.contains(listener))
        i_lsnrRec_l.append(listener);
}

void ListenerGate::remove(const EventListenerPtr& listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnrRec_l.removeAll(listener);
    i_lsnrAttached_l.removeAll(listener);
}

void ListenerGate::start()
{
    QMutexLocker guard(&i_lock);
    i_lsnrAttached_l = i_lsnrRec_l;
    i_bStarted = true;
}

void ListenerGate::stop()
{
    QMutexLocker guard(&i_lock);
    i_lsnrAttached_l.clear();
    i_bStarted = false;
}

void ListenerGate::dispatch(const ComponentEvent& event) const
{
    QList<EventListenerPtr> attached;
    {
        QMutexLocker guard(&i_lock);
        // The loop runs over this copy, so a listener removed while it runs is still called in
        // this round.
        attached = i_lsnrAttached_l;
    }
    for (const EventListenerPtr& listener : std::as_const(attached))
        listener->handleEvent(event);
}

QList<EventListenerPtr> ListenerGate::getRecorded() const
{
    QMutexLocker guard(&i_lock);
    return i_lsnrRec_l;
}

bool ListenerGate::isStarted() const
{
    QMutexLocker guard(&i_lock);
    return i_bStarted;
}

} // namespace cmn
