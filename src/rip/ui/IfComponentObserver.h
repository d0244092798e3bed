#pragma once

#include "cmn/widgets/ComponentEvent.h"

#include <memory>

class QObject;

namespace rip {

// The one event entry of a window: every event of the widgets a window made through the
// component factories arrives at its update, with the widget it belongs to (tell them apart by
// component name, objectName()) and the event. Called on the GUI thread, synchronously, from
// inside the widget's event dispatch.
//
// An observer that is being destroyed receives nothing more: its widgets, destroyed after it
// as its children, may still raise events on the way.
class IfComponentObserver
{
public:
    IfComponentObserver() : i_bAlive(std::make_shared<bool>(true)) {}
    IfComponentObserver(const IfComponentObserver&) = delete;
    IfComponentObserver& operator=(const IfComponentObserver&) = delete;
    virtual ~IfComponentObserver() { *i_bAlive = false; }

    virtual void update(QObject* source, const cmn::ComponentEvent& event) = 0;

    // True while the observer exists.
    std::shared_ptr<const bool> getAliveToken() const { return i_bAlive; }

private:
    std::shared_ptr<bool> i_bAlive;
};

} // namespace rip
