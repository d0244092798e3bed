/*
 * Checks the length fields, which take and return millimetres but show and parse text in their own
 * unit, inches or millimetres. A length set is rounded to the field's decimals, and reading it
 * gives the rounded length, not the one set. Text that is refused leaves the last length in place.
 */
#include "cmn/widgets/InchTextField.h"
#include "cmn/widgets/MmTextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Case
{
    const char* what;
    // Builds a new field for its case, so nothing carries over from one to the next.
    std::function<std::unique_ptr<cmn::AbLengthTextField>()> make;
    double set;
    const char* shown;
    double read;
};

} // namespace

TEST(LengthFieldTest, LengthsCrossInMillimetresAndShowInTheFieldsUnit)
{
    // 10 mm are 0.3937 inch, shown as 0.39; read back, that is 0.39 * 25.4 = 9.906 mm.
    const Case cases[] = {
        {"inch, 2 decimals, one inch", [] { return std::make_unique<cmn::InchTextField>(2); }, 25.4, "1.00", 25.4},
        {"inch, 2 decimals, 10 mm", [] { return std::make_unique<cmn::InchTextField>(2); }, 10.0, "0.39", 0.39 * 25.4},
        {"mm, 1 decimal, down", [] { return std::make_unique<cmn::MmTextField>(1); }, 12.34, "12.3", 12.3},
        {"mm, 1 decimal, half up", [] { return std::make_unique<cmn::MmTextField>(1); }, 12.35, "12.4", 12.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<cmn::AbLengthTextField> field = c.make();
        field->setLength(c.set);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(field->getLength(), c.read);
    }
    EXPECT_DOUBLE_EQ(0.39 * 25.4, 9.906);
}

TEST(LengthFieldTest, NewFieldHoldsZeroTakesNoNegativeLengthAndKeepsItsLastOne)
{
    cmn::InchTextField inch(1);
    EXPECT_EQ(inch.text(), QStringLiteral("0.0"));
    inch.setText(QStringLiteral("-2"));
    EXPECT_DOUBLE_EQ(inch.getLength(), 0.0);
    inch.setText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(inch.getLength(), 50.8);
    inch.setText(QStringLiteral("two"));
    EXPECT_DOUBLE_EQ(inch.getLength(), 50.8) << "text that does not parse leaves the last length";
    // Reading the length has also replaced the refused text with the last length, in the field's
    // format.
    EXPECT_EQ(inch.text(), QStringLiteral("2.0"));

    cmn::MmTextField mm(0);
    // Without decimals the maximum is rounded as well, from 100.4 to 100, so 101 is refused and
    // the length stays 0.
    mm.setMaximum(100.4);
    EXPECT_DOUBLE_EQ(mm.getMaximum(), 100.0);
    mm.setText(QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(mm.getLength(), 0.0) << "above the maximum";
    inch.setMaximum(254.0);
    EXPECT_DOUBLE_EQ(inch.getMaximum(), 254.0);
}
