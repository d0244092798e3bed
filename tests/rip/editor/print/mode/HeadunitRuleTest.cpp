#include "rip/editor/print/mode/HeadunitClasses.h"
#include "rip/editor/print/mode/ProcUseHead010501.h"

#include <gtest/gtest.h>

using rip::AbProcessUseHeadunit;
using rip::ProcUseHead010501;

namespace {

QList<bool> states(std::initializer_list<bool> s) { return QList<bool>(s); }

TEST(HeadunitRuleTest, ValidSetsAreTheRunsOfNeighbouringUnitsShortestFirst)
{
    EXPECT_EQ(ProcUseHead010501(4).getValidValues(), (QList<int>{1, 2, 4, 8, 3, 6, 12, 7, 14, 15}));
    ProcUseHead010501 two(2);
    EXPECT_EQ(two.getValidValues(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(two.getDefaultValue(), 3);
    EXPECT_EQ(two.getUseHeadunitValue(), 3) << "the default becomes the current set";
    EXPECT_TRUE(ProcUseHead010501(0).getValidValues().isEmpty());
}

TEST(HeadunitRuleTest, AChangeIsKeptOnlyWhenItGivesARun)
{
    struct Step
    {
        const char* what;
        int index;
        bool on;
        int expected;
    };
    ProcUseHead010501 rule(4);
    rule.setUseHeadunitValue(3); // units 1 and 2
    const Step steps[] = {
        {"unit 4 leaves a gap", 3, true, 3},
        {"unit 3 extends the run", 2, true, 7},
        {"clearing unit 2 splits the run", 1, false, 7},
        {"clearing unit 1 shortens it", 0, false, 6},
        {"clearing unit 3 keeps unit 2", 2, false, 2},
        {"the last unit can't be cleared", 1, false, 2},
        {"an index beyond the units changes nothing", 4, true, 2},
        {"a negative index changes nothing", -1, true, 2},
    };
    for (const Step& s : steps) {
        rule.updateUseHeadunit(s.index, s.on);
        EXPECT_EQ(rule.getUseHeadunitValue(), s.expected) << s.what;
    }
    EXPECT_EQ(rule.getHeadunitState(), states({false, true, false, false}));
}

TEST(HeadunitRuleTest, TextListsTheUnitsInUse)
{
    ProcUseHead010501 rule(4);
    rule.setUseHeadunitValue(6);
    EXPECT_EQ(rule.getUseHeadunitToString(), QStringLiteral("2,3"));
    EXPECT_EQ(rule.getHeadunitState(), states({false, true, true, false}));
    rule.setUseHeadunitValue(-1);
    EXPECT_EQ(rule.getUseHeadunitValue(), 0) << "the printer's own setting is kept as no units";
    EXPECT_EQ(rule.getUseHeadunitToString(), QString(""));
}

TEST(HeadunitRuleTest, RulesAreFoundByModelAndSubCode)
{
    rip::HeadunitClasses::registerClasses();
    for (const auto& [code, sub] : {std::pair{"0105", "01"}, std::pair{"0105", "02"}, std::pair{"0205", "01"}}) {
        const std::shared_ptr<AbProcessUseHeadunit> rule =
            AbProcessUseHeadunit::create(QString::fromLatin1(code), QString::fromLatin1(sub), 4);
        ASSERT_TRUE(rule) << code << sub;
        EXPECT_EQ(rule->getHeadunitCount(), 4);
        EXPECT_EQ(rule->getDefaultValue(), 15);
    }
    EXPECT_EQ(AbProcessUseHeadunit::getClassName(QStringLiteral("0205"), QStringLiteral("01")),
              QStringLiteral("zorvik.rip.editor.print.mode.ProcUseHead020501"));
    // A model without a rule of its own is refused, for the caller to hand on.
    EXPECT_ANY_THROW(AbProcessUseHeadunit::create(QStringLiteral("0133"), QStringLiteral("02"), 4));
}

} // namespace
