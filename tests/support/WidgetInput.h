#pragma once

// Input as the operator gives it, for window tests: typing into a number spinner, clicking a
// check box or radio button, turning the mouse wheel. Header-only.

#include "cmn/widgets/NumberSpinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <qtestspontaneevent.h>

#include <optional>

namespace testsupport {

// The spinner's text selected, the keys typed, then Enter.
inline void typeInto(cmn::NumberSpinner* spinner, const QString& text)
{
    spinner->setFocus();
    spinner->getTextField()->selectAll();
    QTest::keyClicks(spinner, text);
    QTest::keyClick(spinner, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// A click on the button's indicator (a stretched button takes clicks only on its indicator and
// text), not so soon after another click that the two would make a double click.
inline void clickIndicator(QAbstractButton* button)
{
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    QCoreApplication::processEvents();
}

// The mouse wheel turned by that many notches (away from the operator when positive) with the
// pointer over the point of the widget (its middle unless given), as the window system sends
// them, one event per notch, to the window: the window hands each to the deepest widget under
// the pointer at that moment, and on to its parents while none takes it.
inline void turnWheel(QWidget* widget, int notches, std::optional<QPoint> at = std::nullopt)
{
    QWidget* window = widget->window();
    const QPoint local = widget->mapTo(window, at.value_or(widget->rect().center()));
    for (int i = 0; i < qAbs(notches); ++i) {
        QWheelEvent event(QPointF(local), QPointF(window->mapToGlobal(local)), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        // As the application hands the window system's events on (sendEvent would make it one of
        // the program's own).
        if (QWindow* handle = window->windowHandle())
            qApp->notify(handle, &event);
        QCoreApplication::processEvents();
    }
}

} // namespace testsupport
