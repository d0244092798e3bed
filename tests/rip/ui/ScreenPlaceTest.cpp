#include "rip/ui/ScreenPlace.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window given the behaviour after its layout and children were made (as a window that lays
// itself out in its constructor does), with a body far larger than the screen: it opens on the
// screen, the body scrolls and the button below it stays in view.
TEST(ScreenPlaceTest, AWindowWithChildrenAlreadyMadeOpensOnItsScreenWithItsBodyScrolling)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* body = new QWidget();
    body->setMinimumSize(3000, 2500);
    layout->addWidget(body, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(ok);
    rip::ScreenPlace::keep(&window, [body] { return body; });
    window.move(-200, -100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 5000))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height();
    EXPECT_NE(qobject_cast<QScrollArea*>(body->parentWidget()->parentWidget()), nullptr) << "the body scrolls";
    EXPECT_TRUE(window.rect().contains(QRect(ok->mapTo(&window, QPoint(0, 0)), ok->size())));
}

} // namespace
