/*
 * Checks whether a turn of the wheel goes to a value widget or to the scroll pane around it,
 * depending on the focus and on where the gesture began. The fixture shows a window with a line
 * edit that holds the focus above the scroll pane. The parameterised tests run the same steps on
 * each value widget through a Case, which finds the widget and reads its value as a number.
 * Comparing value and scroll position before and after a turn shows which of the two took it.
 */
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/WheelOnFocus.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// A panel far taller than the scroll pane that shows it, with a spinner, a combo box and a
// slider in its middle, and a field to hold the focus elsewhere; scrolled to the spinner.
class WheelTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        auto* panel = new QWidget();
        auto* column = new QVBoxLayout(panel);
        column->addSpacing(400);
        spinner = new cmn::NumberSpinner(0, 5);
        spinner->setMaximum(100);
        spinner->setValue(10.0);
        combo = new cmn::StoppableComboBox();
        combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")});
        // Index 1 of 0 to 3 has items on both sides, so a notch wrongly taken in either direction
        // would show.
        combo->setCurrentIndex(1);
        slider = new cmn::StoppableSlider(Qt::Horizontal, 0, 100, 50);
        for (QWidget* w : std::initializer_list<QWidget*>{spinner, combo, slider})
            column->addWidget(w);
        column->addSpacing(800);
        pane.setWidget(panel);
        pane.setWidgetResizable(true);
        // Notches short enough that no value widget is scrolled past in one.
        pane.verticalScrollBar()->setSingleStep(4);
        auto* top = new QVBoxLayout(&window);
        elsewhere = new QLineEdit();
        top->addWidget(elsewhere);
        top->addWidget(&pane);
        window.resize(300, 250);
        window.show();
        // A failed ASSERT in SetUp keeps the test body from running; the focus and scroll checks
        // need a window that is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        pane.ensureWidgetVisible(slider, 0, 60);
        elsewhere->setFocus();
        QCoreApplication::processEvents();
    }

    int scrolled() const { return pane.verticalScrollBar()->value(); }

    // Declared before pane and so destroyed after it. The layout makes pane a child of window, and
    // pane has to leave that parent before window deletes its remaining children.
    QWidget window;
    QScrollArea pane;
    QLineEdit* elsewhere = nullptr;
    cmn::NumberSpinner* spinner = nullptr;
    cmn::StoppableComboBox* combo = nullptr;
    cmn::StoppableSlider* slider = nullptr;
};

struct Case
{
    const char* name;
    // Takes the fixture as an argument because a Case is made before any fixture exists, and the
    // widgets are there only after SetUp.
    std::function<QWidget*(WheelTest&)> widget;
    std::function<double(WheelTest&)> value;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class WheelCaseTest : public WheelTest, public ::testing::WithParamInterface<Case>
{
public:
    QWidget* widget() { return GetParam().widget(*this); }
    double value() { return GetParam().value(*this); }
};

TEST_P(WheelCaseTest, WithoutTheFocusTheWheelScrollsThePanelAndLeavesTheValue)
{
    const double before = value();
    const int top = scrolled();
    // A panel already at the top could not show the upward scroll tested further down.
    ASSERT_GT(top, 0);
    testsupport::turnWheel(widget(), -3);
    EXPECT_EQ(value(), before);
    EXPECT_GT(scrolled(), top) << "three notches down scroll the panel down";
    EXPECT_FALSE(widget()->hasFocus()) << "the wheel gives no focus";
    const int down = scrolled();
    testsupport::turnWheel(widget(), 2);
    EXPECT_EQ(value(), before);
    EXPECT_LT(scrolled(), down);
}

TEST_P(WheelCaseTest, WithTheFocusTheWheelChangesTheValue)
{
    widget()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget()->hasFocus());
    const double before = value();
    const int top = scrolled();
    testsupport::turnWheel(widget(), -2);
    EXPECT_LT(value(), before);
    EXPECT_EQ(scrolled(), top) << "the panel stays where it was";
}

// The focus in the value, the wheel turned with the pointer above it: the panel scrolls, the
// value comes under the pointer and passes it, and every notch goes on scrolling the panel. After
// the wheel has rested, a gesture that begins over the focused value changes it.
TEST_P(WheelCaseTest, AGestureThatScrollsThePanelGoesOnScrollingOverTheFocusedValue)
{
    widget()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget()->hasFocus());
    const double before = value();
    QWidget* view = pane.viewport();
    const QPoint pointer(widget()->mapTo(view, widget()->rect().center()).x(), 2);
    ASSERT_GT(widget()->mapTo(view, QPoint(0, 0)).y(), pointer.y()) << "the value lies below the pointer";
    // childAt gives the innermost widget, which can be a part inside the value widget, so
    // descendants count as well.
    const auto under = [&] {
        QWidget* at = view->childAt(pointer);
        return at != nullptr && (at == widget() || widget()->isAncestorOf(at));
    };
    int over = 0;
    // Turns until the value has reached the pointer and left it again. While over is 0 it is still
    // on its way; after that the loop runs only as long as it is under the pointer. The limit of
    // 60 ends the loop if it never arrives.
    for (int notch = 0; notch < 60 && (over == 0 || under()); ++notch) {
        over += under() ? 1 : 0;
        const int at = scrolled();
        testsupport::turnWheel(view, -1, pointer);
        ASSERT_GT(scrolled(), at) << "notch " << notch << " scrolls the panel";
        ASSERT_EQ(value(), before) << "notch " << notch;
    }
    EXPECT_GT(over, 0) << "the value came under the pointer";
    EXPECT_FALSE(under()) << "and passed it";

    // Waits past the rest time, with 100 ms to spare, so that the next notch begins a new gesture.
    // The value has been scrolled past and must then be brought back into view.
    QTest::qWait(cmn::WheelOnFocus::REST_MSEC + 100);
    pane.ensureWidgetVisible(widget(), 0, 60);
    QCoreApplication::processEvents();
    const int top = scrolled();
    testsupport::turnWheel(widget(), -1);
    EXPECT_LT(value(), before);
    EXPECT_EQ(scrolled(), top);
}

// Turning down moves the combo box to a later item, so its value is the negated index: going from
// 1 to 2 reads as -1 and then -2, falling as the others do. The last lambda turns the names into
// test suffixes, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ValueWidgets, WheelCaseTest,
    ::testing::Values(Case{"spinner", [](WheelTest& t) -> QWidget* { return t.spinner; },
                           [](WheelTest& t) { return t.spinner->getNumber().toDouble(); }},
                      Case{"combo", [](WheelTest& t) -> QWidget* { return t.combo; },
                           [](WheelTest& t) { return -double(t.combo->currentIndex()); }},
                      Case{"slider", [](WheelTest& t) -> QWidget* { return t.slider; },
                           [](WheelTest& t) { return double(t.slider->value()); }}),
    [](const auto& info) { return std::string(info.param.name); });
