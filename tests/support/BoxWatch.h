#pragma once

// The boxes a window test meets while it drives the program's own message presenter: every
// 50 ms the modal box in front, if any, is answered as the operator would go on: a question
// with Yes, any other box with OK. Its text is noted (a question's only where the test counts
// questions as faults), so that the test can fail on what opened. Header-only.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace testsupport {

class BoxWatch
{
public:
    explicit BoxWatch(bool noteQuestions)
    {
        QObject::connect(&i_timer, &QTimer::timeout, [this, noteQuestions] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            if (yes == nullptr || noteQuestions)
                i_noted.append(box->text());
            if (yes != nullptr)
                QTest::mouseClick(yes, Qt::LeftButton);
            else
                box->done(QMessageBox::Ok);
        });
    }

    void start() { i_timer.start(50); }
    void stop() { i_timer.stop(); }

    // The texts noted since the last call.
    QStringList take() { return std::exchange(i_noted, {}); }

private:
    QTimer i_timer;
    QStringList i_noted;
};

} // namespace testsupport
