#include "cmn/widgets/WheelOnFocus.h"

#include <QEvent>
#include <QWidget>

namespace cmn {

void WheelOnFocus::apply(QWidget* widget)
{
    if (widget == nullptr)
        return;
    // One filter serves every widget; it lives as long as the program.
    static WheelOnFocus* const filter = new WheelOnFocus();
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(filter);
}

bool WheelOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->hasFocus())
        return false;
    // Not taken: the event goes on to the parents, the first scroll area among them scrolls.
    event->ignore();
    return true;
}

} // namespace cmn
