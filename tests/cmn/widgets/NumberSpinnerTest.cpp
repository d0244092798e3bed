/*
 * Checks the number spinner and the plain number field: limits, step sizes, parsing of typed text,
 * focus and change events. A value set on the spinner is first taken and reported, then corrected
 * and reported again if it breaks a limit, so the event counts show how a result came about. The
 * value and the shown text are separate: the value can hold more decimals than the text shows, and
 * the text can be empty while the value stays. Counted and the focus fixture each attach a
 * listener and start it before anything is counted.
 */
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/NumberTextField.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <limits>
#include <optional>

using cmn::ComponentEvent;
using cmn::NumberSpinner;

namespace {

// A spinner with a started counting listener.
struct Counted
{
    // The listener holds a pointer to this object, so a Counted has to stay where it was built.
    explicit Counted(int decimals) : spinner(decimals)
    {
        spinner.addListener(cmn::FunctionListener::make([this](const ComponentEvent&) { ++events; }));
        spinner.startListener();
    }
    double value() const { return spinner.getNumber().toDouble(); }

    NumberSpinner spinner;
    int events = 0;
};

struct LimitCase
{
    const char* what;
    int decimals;
    // Without a value the setter is not called at all, which differs from a limit of 0.
    std::optional<double> minimum;
    std::optional<double> maximum;
    double start; // set before the limits
    double set;
    double expected;
    int events; // the change, plus one per correction
};

} // namespace

TEST(NumberSpinnerTest, LimitCheckCorrectsValuesOutsideTheLimits)
{
    // In the first case -5 is taken (one event) and then corrected to 0 (a second). With minimum 5
    // and maximum 3 the maximum is ignored: 20 stays and 1 becomes 5. A correction uses the exact
    // limit, so 0.34 is not rounded to the one decimal shown.
    const LimitCase cases[] = {
        {"below the minimum lands on it", 0, 0.0, std::nullopt, 1.0, -5.0, 0.0, 2},
        {"a maximum without a minimum is enforced", 0, std::nullopt, 10.0, 0.0, 20.0, 10.0, 2},
        {"inside the limits", 1, 0.0, 10.0, 0.0, 5.5, 5.5, 1},
        {"minimum at or above the maximum: only the minimum", 0, 5.0, 3.0, 10.0, 20.0, 20.0, 1},
        {"minimum at or above the maximum: the minimum holds", 0, 5.0, 3.0, 10.0, 1.0, 5.0, 2},
        {"the limit itself, unrounded", 1, 0.34, std::nullopt, 1.0, 0.2, 0.34, 2},
        {"a limit set below the value moves it", 0, 2.0, std::nullopt, 0.0, 3.0, 3.0, 1},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Counted s(c.decimals);
        s.spinner.setValue(c.start);
        if (c.minimum)
            s.spinner.setMinimum(*c.minimum);
        if (c.maximum)
            s.spinner.setMaximum(*c.maximum);
        // Setting the start value and the limits can itself raise events; only those of the next
        // call count.
        s.events = 0;
        s.spinner.setValue(c.set);
        EXPECT_DOUBLE_EQ(s.value(), c.expected);
        EXPECT_EQ(s.events, c.events);
    }
}

TEST(NumberSpinnerTest, StepsBelowTheMinimumAlternateBetweenItAndItsShownValue)
{
    Counted s(1);
    s.spinner.setValue(0.4);
    s.spinner.setMinimum(0.353);
    s.spinner.setStepSize(0.1);
    // 0.4 - 0.1 = 0.3 is below 0.353, so the minimum takes its place, shown with one decimal as
    // 0.4. The next step ends at that shown 0.4, and from there it starts over.
    const double expected[] = {0.353, 0.4, 0.353, 0.4};
    for (double e : expected) {
        s.spinner.stepBy(-1);
        EXPECT_DOUBLE_EQ(s.value(), e);
        // The text stays the same while the value alternates, so it does not tell which of the two
        // is held.
        EXPECT_EQ(s.spinner.getTextField()->text(), QStringLiteral("0.4"));
    }

    // 0.34 with one decimal shows as 0.3, below the minimum itself.
    Counted t(1);
    t.spinner.setValue(1.0);
    t.spinner.setMinimum(0.34);
    t.spinner.setStepSize(0.1);
    t.spinner.setValue(0.2);
    EXPECT_DOUBLE_EQ(t.value(), 0.34);
    t.spinner.stepBy(-1);
    EXPECT_DOUBLE_EQ(t.value(), 0.3);
}

TEST(NumberSpinnerTest, StepSizeFollowsDecimalsAndLimits)
{
    struct Case
    {
        const char* what;
        int decimals;
        std::optional<double> step; // set before the limits
        std::optional<double> minimum;
        std::optional<double> maximum;
        double expected;
    };
    // The expected steps fit a cap per limit: the largest power of ten not above the limit's size,
    // but at least 1. A minimum of -250 gives 100 and a maximum of 30 gives 10; the larger one
    // counts, so 5000 becomes 100.
    const Case cases[] = {
        {"no step set steps by 1", 2, std::nullopt, std::nullopt, std::nullopt, 1.0},
        {"maximum 1000 caps 5000", 0, 5000.0, std::nullopt, 1000.0, 1000.0},
        {"maximum 5 keeps 0.5", 1, 0.5, std::nullopt, 5.0, 0.5},
        {"maximum 0.5 caps at 1", 0, 5.0, std::nullopt, 0.5, 1.0},
        {"the larger cap of both limits", 0, 5000.0, -250.0, 30.0, 100.0},
        {"minimum 0 caps at 1", 0, 10.0, 0.0, std::nullopt, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberSpinner spinner(c.decimals);
        // The step has to be there before the limits, because setting a limit is what lowers it.
        if (c.step)
            spinner.setStepSize(*c.step);
        if (c.minimum)
            spinner.setMinimum(*c.minimum);
        if (c.maximum)
            spinner.setMaximum(*c.maximum);
        EXPECT_DOUBLE_EQ(spinner.getStepSize(), c.expected);
    }

    NumberSpinner fine(0);
    fine.setStepSize(0.001);
    // Two decimals need a step of at least 0.01, so 0.001 is raised. Going on to three decimals
    // would allow 0.001 again, but the step stays at 0.1.
    fine.setDecimal(2);
    EXPECT_DOUBLE_EQ(fine.getStepSize(), 0.01) << "raised to 10^-decimals";
    fine.setDecimal(1);
    EXPECT_DOUBLE_EQ(fine.getStepSize(), 0.1);
    fine.setDecimal(3);
    EXPECT_DOUBLE_EQ(fine.getStepSize(), 0.1) << "never lowered";
}

TEST(NumberSpinnerTest, UnsetLimitsReadAsTheExtremeDoubles)
{
    NumberSpinner spinner(1);
    // This is the smallest double above zero, not the most negative one; a new spinner still holds
    // 0.
    EXPECT_EQ(spinner.getMinimum(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(spinner.getMaximum(), std::numeric_limits<double>::max());
    EXPECT_DOUBLE_EQ(spinner.getNumber().toDouble(), 0.0);
}

TEST(NumberSpinnerTest, OnlyValueChangesAreReported)
{
    Counted s(0);
    s.spinner.setStepSize(5.0);
    EXPECT_EQ(s.events, 0) << "a step change";
    s.spinner.setValue(3.0);
    s.spinner.setValue(3.0);
    EXPECT_EQ(s.events, 1) << "the same value again";
    s.spinner.stepBy(1);
    EXPECT_DOUBLE_EQ(s.value(), 8.0);
    EXPECT_EQ(s.events, 2);
    // Tried on the model itself, since an empty QVariant cannot be passed as the double that the
    // spinner's setter is given.
    EXPECT_THROW(NumberSpinner::IgnoreSpinnerNumberModel(0.0, 1.0).setStepSize(QVariant()), std::invalid_argument);
}

TEST(NumberSpinnerTest, TypedTextIsTakenOnlyWhenItParses)
{
    Counted s(2);
    s.spinner.setValue(1.5);
    QLineEdit* field = s.spinner.getTextField();
    EXPECT_EQ(field->text(), QStringLiteral("1.50"));
    // A grouping comma is accepted, and the text is then rewritten with two decimals.
    field->setText(QStringLiteral("1,234.5"));
    EXPECT_TRUE(s.spinner.commitEdit());
    EXPECT_DOUBLE_EQ(s.value(), 1234.5);
    EXPECT_EQ(field->text(), QStringLiteral("1,234.50"));
    // A leading number is not enough: the whole text has to parse, or the last value and its text
    // come back.
    field->setText(QStringLiteral("12abc"));
    EXPECT_FALSE(s.spinner.commitEdit());
    EXPECT_DOUBLE_EQ(s.value(), 1234.5);
    EXPECT_EQ(field->text(), QStringLiteral("1,234.50"));
}

// Puts a spinner and a second field into one active window, so that focus can really move between
// them. Focus starts in the other field, and each test hands it to the spinner itself.
class SpinnerFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&i_window);
        i_other = new QLineEdit;
        i_spinner = new NumberSpinner(1);
        // Adding them to the layout makes both widgets children of i_window, which deletes them
        // with itself.
        layout->addWidget(i_other);
        layout->addWidget(i_spinner);
        i_spinner->addListener(cmn::FunctionListener::make([this](const ComponentEvent&) { ++i_events; }));
        i_spinner->startListener();
        i_window.show();
        i_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&i_window));
        i_other->setFocus();
        QCoreApplication::processEvents();
    }

    QWidget i_window;
    QLineEdit* i_other = nullptr;
    NumberSpinner* i_spinner = nullptr;
    int i_events = 0;
};

TEST_F(SpinnerFocusTest, EmptiedFieldStaysEmptyUntilAStepOrSetValue)
{
    i_spinner->setValue(2.5);
    i_events = 0;
    i_spinner->setFocus(Qt::TabFocusReason);
    // Leaving the field empty is no error: the value of 2.5 is kept, no event is raised, and the
    // text is not put back when focus goes.
    i_spinner->getTextField()->setText(QString());
    i_other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(i_spinner->getTextField()->text(), QString());
    EXPECT_DOUBLE_EQ(i_spinner->getNumber().toDouble(), 2.5);
    EXPECT_EQ(i_events, 0);

    // The value does not change here, yet the text must be written again, so setValue() may not
    // skip the field for an equal value.
    i_spinner->setValue(2.5);
    EXPECT_EQ(i_spinner->getTextField()->text(), QStringLiteral("2.5")) << "the same value fills it again";

    i_spinner->getTextField()->setText(QString());
    // With the step of 1 that applies when none is set, the kept 2.5 becomes 3.5.
    i_spinner->stepBy(1);
    EXPECT_EQ(i_spinner->getTextField()->text(), QStringLiteral("3.5")) << "a step from the kept value";
}

TEST_F(SpinnerFocusTest, KeyboardFocusSelectsTheTextAndAClickDoesNot)
{
    i_spinner->setValue(12.5);
    i_spinner->setFocus(Qt::TabFocusReason);
    // Runs the event loop for a moment, so that a selection made after the focus event is seen
    // too.
    QTest::qWait(20);
    EXPECT_EQ(i_spinner->getTextField()->selectedText(), QStringLiteral("12.5"));

    // Focus must leave the spinner first, or the click would not be what brings it back.
    i_other->setFocus();
    QCoreApplication::processEvents();
    QTest::mouseClick(i_spinner->getTextField(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    QTest::qWait(20);
    EXPECT_TRUE(i_spinner->hasFocus());
    EXPECT_EQ(i_spinner->getTextField()->selectedText(), QString());
}

TEST(NumberTextFieldTest, DefaultLimitsTakeZeroAndPositiveNumbersOnly)
{
    cmn::NumberTextField field(2);
    // Unlike the spinner, which starts at 0, a new field has no value and shows nothing.
    EXPECT_FALSE(field.getValue().has_value());
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.getMinimum(), 0.0);
    // The largest signed 64-bit integer, divided by 10^2 for the two decimals.
    EXPECT_DOUBLE_EQ(field.getMaximum(), 9223372036854775807.0 / 100.0);

    field.setText(QStringLiteral("-1"));
    EXPECT_FALSE(field.commitEdit());
    // The refused text goes back to the last value, and as there is none yet, the field is empty
    // again.
    EXPECT_EQ(field.text(), QString());
    field.setText(QStringLiteral("0"));
    EXPECT_TRUE(field.commitEdit());
    EXPECT_EQ(field.text(), QStringLiteral("0.00"));
    field.setText(QStringLiteral("3.456"));
    EXPECT_TRUE(field.commitEdit());
    EXPECT_EQ(field.text(), QStringLiteral("3.46"));

    field.setMaximum(10.004);
    EXPECT_DOUBLE_EQ(field.getMaximum(), 10.0) << "rounded to the decimals";
    // This lies under the 10.004 asked for but over the rounded limit of 10.00, so it is refused.
    field.setText(QStringLiteral("10.003"));
    EXPECT_FALSE(field.commitEdit());
}
