#pragma once

// Input as the operator gives it, for window tests: typing into a number spinner and clicking a
// check box or radio button. Header-only.

#include "cmn/widgets/NumberSpinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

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

} // namespace testsupport
