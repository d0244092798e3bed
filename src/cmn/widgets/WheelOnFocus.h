#pragma once

#include <QObject>

class QWidget;

namespace cmn {

// The mouse wheel over a value widget (a spinner, a combo box, a slider) changes its value only
// while the widget has the keyboard focus; otherwise the wheel goes on to what holds the widget,
// so that a panel scrolls on under the pointer instead of the value changing. The wheel never
// gives a widget the focus (a click or the tab key does).
class WheelOnFocus final : public QObject
{
public:
    // Gives the widget that behaviour.
    static void apply(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WheelOnFocus() = default;
};

} // namespace cmn
