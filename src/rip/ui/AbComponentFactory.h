#pragma once

#include "cmn/widgets/IfEventListener.h"
#include "rip/ui/IfComponentObserver.h"

#include <QEvent>
#include <QMutex>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QLineEdit;
class QObject;

namespace rip {

// The base of every component factory. A factory creates a widget, gives it its component
// name (_setDesc), attaches small listeners that forward the widget's events to the observer's
// update, and, for a stoppable widget, starts its listeners last so that nothing done while
// building reaches the observer. Texts are never set here: windows localise their component
// maps from the names.
class AbComponentFactory
{
public:
    virtual ~AbComponentFactory() = default;

    // A listener that passes each accepted event to the observer's update with the event's
    // source (or with the given source when one is named). Nothing is passed on once the
    // observer is gone.
    static cmn::EventListenerPtr forwarder(IfComponentObserver* observer,
                                           std::function<bool(const cmn::ComponentEvent&)> accept = {},
                                           QObject* source = nullptr);

    // Passes the toolkit input events of the given kinds that reach the widget (mouse, key,
    // focus, resize) to the listener, with the widget (or the given source) as source. The
    // forwarding object is a child of the widget and lives as long as it.
    static void forwardInput(QObject* widget, std::initializer_list<QEvent::Type> types,
                             const cmn::EventListenerPtr& listener, QObject* source = nullptr);

    // Passes Enter (as an action) and the loss of focus of a line edit to the listener.
    static void forwardEnterAndFocusLost(QLineEdit* field, const cmn::EventListenerPtr& listener);

    // An item listener that passes on selections only, never deselections.
    static bool isSelection(const cmn::ComponentEvent& event)
    {
        return event.getStateChange() == cmn::ComponentEvent::SELECTED;
    }

protected:
    AbComponentFactory() = default;

    // Sets the component's name and does nothing else.
    virtual void _setDesc(QObject* component, const QString& name);

    // The recipe of a stoppable widget with one recorded listener list: named, the observer's
    // forwarder recorded, the listeners started last.
    template <class W>
    W* _recordAndStart(W* widget, const QString& name, IfComponentObserver* observer)
    {
        _setDesc(widget, name);
        widget->addListener(forwarder(observer));
        widget->startListener();
        return widget;
    }
};

// The single instance of a factory, created on the first getInstance() and dropped by
// disposeInstance() (the next getInstance() makes a new one); both hold the class lock.
// Callers do not keep the reference across disposeInstance(). T befriends FactorySingleton<T>.
template <class T>
class FactorySingleton
{
public:
    static T& getInstance()
    {
        QMutexLocker guard(&c_lock);
        if (!c_snglThis)
            c_snglThis.reset(new T());
        return *c_snglThis;
    }

    static void disposeInstance()
    {
        QMutexLocker guard(&c_lock);
        c_snglThis.reset();
    }

private:
    static inline QMutex c_lock;
    static inline std::unique_ptr<T> c_snglThis;
};

} // namespace rip
