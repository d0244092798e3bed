#pragma once

#include <QObject>

class QWidget;

namespace cmn {

// The mouse wheel over a value widget (a spinner, a combo box, a slider) changes its value only
// when the widget has the keyboard focus and the wheel gesture began over it; otherwise the wheel
// goes on to what holds the widget, so that a panel scrolls on under the pointer instead of the
// value changing. A gesture is a run of wheel notches without a pause of REST_MSEC, a mouse
// press, a key press or a change of window between them: a gesture that began as a scroll of
// the panel stays one when the focused field scrolls under the pointer. The wheel never gives a
// widget the focus (a click or the tab key does).
class WheelOnFocus final : public QObject
{
public:
    // The pause after which the next notch begins a new gesture.
    static constexpr int REST_MSEC = 500;

    // Gives the widget that behaviour.
    static void apply(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WheelOnFocus() = default;
    // A notch from the window system, before any widget has it: begins or continues a gesture.
    void _notch(QWidget* receiver);
    static bool _isValueWidget(const QObject* object);
};

} // namespace cmn
