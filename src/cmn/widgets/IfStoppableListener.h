#pragma once

namespace cmn {

// A widget whose event listeners are recorded in lists of its own and attached or detached as
// a group. The pattern of every programmatic change:
//     widget->stopListener();  change the widget;  widget->startListener();
// Between the two calls the recorded listeners receive nothing (events are lost, not queued).
// startListener() attaches exactly the listeners recorded at that moment; a second start in a
// row changes nothing, a listener recorded while started waits for the next start, and a
// removed listener is detached at once.
class IfStoppableListener
{
public:
    virtual ~IfStoppableListener() = default;
    virtual void startListener() = 0;
    virtual void stopListener() = 0;
};

} // namespace cmn
