#include "cmn/widgets/WheelOnFocus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace cmn {

namespace {

// The widgets that take the wheel only this way carry this mark.
constexpr const char* MARK = "cmnWheelOnFocus";

// The gesture going on: when its last notch came, in which window, and the value widget that
// takes it (none: the gesture scrolls what holds the widgets). Only the GUI thread touches it.
struct Gesture
{
    QElapsedTimer last;
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
};

Gesture& gesture()
{
    static Gesture c_gesture;
    return c_gesture;
}

} // namespace

void WheelOnFocus::apply(QWidget* widget)
{
    if (widget == nullptr)
        return;
    // One filter serves every widget; it also watches the application's input, where it sees
    // every notch first. It lives as long as the program.
    static WheelOnFocus* const filter = [] {
        auto* made = new WheelOnFocus();
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->setProperty(MARK, true);
    widget->installEventFilter(filter);
}

bool WheelOnFocus::_isValueWidget(const QObject* object)
{
    return object != nullptr && object->property(MARK).toBool();
}

void WheelOnFocus::_notch(QWidget* receiver)
{
    Gesture& now = gesture();
    const bool goesOn = now.last.isValid() && now.last.elapsed() <= REST_MSEC && now.window != nullptr
                        && now.window == receiver->window();
    now.last.start();
    if (goesOn)
        return;
    // A new gesture belongs to the value widget under the pointer when that has the focus.
    now.window = receiver->window();
    now.owner = nullptr;
    for (QWidget* at = receiver; at != nullptr && !at->isWindow(); at = at->parentWidget()) {
        if (_isValueWidget(at)) {
            if (at->hasFocus())
                now.owner = at;
            break;
        }
    }
}

bool WheelOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        // Another input ends the gesture.
        if (event->spontaneous())
            gesture().last.invalidate();
        return false;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    // Only the widget under the pointer gets the window system's notch; the widgets around it
    // get copies while none takes it.
    if (event->spontaneous())
        _notch(widget);
    if (!_isValueWidget(widget))
        return false;
    const Gesture& now = gesture();
    const bool fresh = now.last.isValid() && now.last.elapsed() <= REST_MSEC;
    // A notch the program sends itself, outside any gesture, goes by the focus alone.
    const bool takes = fresh ? now.owner == widget && widget->hasFocus() : widget->hasFocus();
    if (takes)
        return false;
    // Not taken: the event goes on to the parents, the first scroll area among them scrolls.
    event->ignore();
    return true;
}

} // namespace cmn
