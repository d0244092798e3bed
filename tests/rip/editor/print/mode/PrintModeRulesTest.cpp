/*
 * Checks the print-mode rules as plain functions: values go in, and the returned value or the list
 * changed in place is compared, with no dialog involved. The tests share no state, so they can run
 * in any order. Larger rules are driven by local case tables whose text names the failing row.
 * Where a rule answers with an optional, an empty one means that there is nothing to store or
 * change, which differs from a result of 0 or false.
 */
#include "rip/editor/print/mode/PrintModeRules.h"

#include <gtest/gtest.h>

using R = rip::PrintModeRules;

namespace {

// The first number is what was typed, the second what is stored. The direction of the change
// decides where 0.5 goes: coming from 0 it becomes 1, coming from 1 it becomes 0, so a spin box
// can step across the gap both ways. Typing the stored value again gives an empty result.
TEST(PrintModeRulesTest, AfterFeedNeverKeepsAValueBetweenZeroAndOne)
{
    struct Case
    {
        const char* what;
        double typed, stored;
        std::optional<double> result;
    };
    const Case cases[] = {
        {"stepping up from 0 jumps to 1", 0.5, 0.0, 1.0},
        {"stepping down from 1 jumps to 0", 0.5, 1.0, 0.0},
        {"1 mm or more is kept", 12.5, 0.0, 12.5},
        {"exactly 1 is kept", 1.0, 0.0, 1.0},
        {"the same value does nothing", 3.0, 3.0, std::nullopt},
        {"0 typed over 5 is 0", 0.0, 5.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::snapAfterFeed(c.typed, c.stored), c.result) << c.what;
    // The gap is open at its upper end: 0.5 lies in it, while 1 is already a valid feed.
    EXPECT_TRUE(R::isAfterFeedSnapped(0.5));
    EXPECT_FALSE(R::isAfterFeedSnapped(1.0));
}

TEST(PrintModeRulesTest, MarginsAfterFeedAndTailExcludeEachOtherOnVerticalModels)
{
    using C = R::MarginControls;
    struct Case
    {
        const char* what;
        bool option, vertical;
        double before, after, feed;
        bool tail;
        C expected;
    };
    const C open{};
    // The expected flags stand in the order before margin, after margin, after feed, tail. In the
    // second row the before margin of 5 locks the feed and the switched-off tail locks the after
    // margin, so both locks add up. In the last two rows a feed of 10 locks nothing, because the
    // exclusion needs both the option and a vertical model.
    const Case cases[] = {
        {"a before margin locks the after feed", true, true, 5, 0, 0, true, {true, true, false, true}},
        {"tail off locks the after margin", true, true, 5, 0, 0, false, {true, false, false, true}},
        {"an after feed locks margins and tail", true, true, 0, 0, 10, true, {false, false, true, false}},
        {"nothing set opens all", true, true, 0, 0, 0, true, {true, true, true, true}},
        {"without the option only the tail rules", false, true, 5, 0, 10, false, {true, false, true, true}},
        {"a flatbed model only the tail rules", true, false, 0, 0, 10, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The controls start fully open, so a false in the result comes from the rule under test.
        const C got = R::marginEnabling(open, c.option, c.vertical, c.before, c.after, c.feed, c.tail);
        EXPECT_EQ(got.beforeMargin, c.expected.beforeMargin);
        EXPECT_EQ(got.afterMargin, c.expected.afterMargin);
        EXPECT_EQ(got.afterFeed, c.expected.afterFeed);
        EXPECT_EQ(got.tail, c.expected.tail);
    }
    // A result is given just when there is something to reset: tail off and a margin of 3 gives 0,
    // while a margin that is already 0 gives an empty result.
    EXPECT_EQ(R::afterMarginForTail(false, 3.0), 0.0) << "tail off with an after margin sets it to 0";
    EXPECT_EQ(R::afterMarginForTail(true, 3.0), std::nullopt);
    EXPECT_EQ(R::afterMarginForTail(false, 0.0), std::nullopt);
}

TEST(PrintModeRulesTest, DryingPauseAndDistanceRatio)
{
    EXPECT_EQ(R::dryingPauseTenths(1.5), 15);
    EXPECT_EQ(R::dryingPauseSeconds(15), 1.5);
    // 2.3 has no exact binary form, so a conversion that simply cuts off the fraction could end at
    // 22. The next line shows that a real fraction is still cut: 1.57 is 15.7 tenths and becomes
    // 15.
    EXPECT_EQ(R::dryingPauseTenths(2.3), 23) << "a typed tenth is kept";
    EXPECT_EQ(R::dryingPauseTenths(1.57), 15) << "the fraction of a tenth is dropped";
    // Negative pauses are clamped to 0.
    EXPECT_EQ(R::dryingPauseTenths(-1), 0);

    EXPECT_DOUBLE_EQ(R::distanceRatio(true, 500, 498), 500.0 / 498.0);
    EXPECT_EQ(R::distanceRatio(false, 500, 498), 1.0);
    EXPECT_EQ(R::distanceRatio(true, 500, 0), 1.0) << "a correct distance of 0 gives no infinite ratio";
}

TEST(PrintModeRulesTest, DotSizesKeepLargeAboveMediumAboveSmall)
{
    struct Case
    {
        const char* what;
        // A pointer to the setter lets one table cover all three sizes.
        void (*set)(QList<qint32>&, qint32);
        qint32 v;
        QList<qint32> expected; // small, medium, large
    };
    const Case cases[] = {
        {"small above medium is cut to medium", &R::setSmallDot, 50, {30, 30, 40}},
        {"small below medium is kept", &R::setSmallDot, 5, {5, 30, 40}},
        {"medium above large is cut to large", &R::setMediumDot, 60, {10, 40, 40}},
        {"medium below small lowers small", &R::setMediumDot, 8, {8, 8, 40}},
        {"raising large lowers nothing", &R::setLargeDot, 90, {10, 30, 90}},
        {"large below the others lowers them", &R::setLargeDot, 20, {10, 20, 20}},
        {"large below both lowers both", &R::setLargeDot, 5, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        // The setters change the list in place, so each row needs a fresh 10, 30, 40. Setting
        // large to 20 then pulls medium down from 30 to 20 but leaves small at 10.
        QList<qint32> sizes{10, 30, 40};
        c.set(sizes, c.v);
        EXPECT_EQ(sizes, c.expected) << c.what;
    }
}

// Radios and list are two separate encodings of the fan value. A radio name ending in v036 belongs
// to 1, while the list key v036 belongs to 3, so the two must not be exchanged.
TEST(PrintModeRulesTest, FanEncodingsOfRadiosAndList)
{
    EXPECT_STREQ(R::fanRadioOf(1), "rb606v036");
    EXPECT_STREQ(R::fanRadioOf(-1), "rb602v016");
    // Value 3 has a list entry but no radio; callers get a null pointer and must check it.
    EXPECT_EQ(R::fanRadioOf(3), nullptr);
    EXPECT_STREQ(R::fanListKeys()[R::fanListIndexOf(3)], "v036");
    EXPECT_STREQ(R::fanListKeys()[R::fanListIndexOf(1)], "v037");
    EXPECT_EQ(R::fanListIndexOf(-1), 0);
    // An unknown value gives -1, which must not be used as an index into the keys.
    EXPECT_EQ(R::fanListIndexOf(7), -1);
}

TEST(PrintModeRulesTest, PassesFollowTheMaskPatternAndTheirSelection)
{
    const QList<qint32> passes{4, 8, 16};
    const QList<qint32> flags{1, 2, 3};
    // Flag 1 offers a pass without the mask pattern, flag 2 with it, flag 3 in both cases. The
    // parentheses around the expected list keep the macro from splitting it at its comma.
    EXPECT_EQ(R::offeredPasses(passes, flags, false), (QList<qint32>{4, 16}));
    EXPECT_EQ(R::offeredPasses(passes, flags, true), (QList<qint32>{8, 16}));
    EXPECT_TRUE(R::offeredPasses(passes, {2, 2, 2}, false).isEmpty()) << "all flag 2 without mask: nothing offered";
    EXPECT_EQ(R::selectPass({}, 4, 4), -1) << "an empty list stores no pass";

    const QList<qint32> offered{8, 16};
    // The answer is an index into the offered list, not a pass count: 16 is found at index 1
    // although the remembered 8 sits at index 0.
    EXPECT_EQ(R::selectPass(offered, 16, 8), 1) << "the wanted pass first";
    EXPECT_EQ(R::selectPass(offered, 4, 16), 1) << "then the remembered one";
    EXPECT_EQ(R::selectPass(offered, 4, std::nullopt), 0) << "else the first";
}

TEST(PrintModeRulesTest, FastPrintFollowsTheHighSpeedFlagAndTheDefault)
{
    struct Case
    {
        qint32 flag;
        std::optional<bool> stored, enabled;
    };
    // Flags 0 and 1 force a value and lock the control, 2 leaves the value alone and opens it, and
    // an unknown flag such as 5 changes neither.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, std::nullopt, true}, {5, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        const R::FastPrint f = R::fastPrintForFlag(c.flag);
        EXPECT_EQ(f.stored, c.stored) << c.flag;
        EXPECT_EQ(f.enabled, c.enabled) << c.flag;
    }
    EXPECT_TRUE(R::fastPrintChecked(true, 1, false));
    // A default of 0 or 1 overrides the document's value when the first argument is true.
    EXPECT_FALSE(R::fastPrintChecked(true, 0, true));
    EXPECT_TRUE(R::fastPrintChecked(true, -1, true)) << "default -1 keeps the document's value";
    EXPECT_TRUE(R::fastPrintChecked(false, 0, true)) << "a plain display shows the document's value";
    EXPECT_TRUE(R::maskPatternAfterProfileChange(2, 3));
    EXPECT_FALSE(R::maskPatternAfterProfileChange(2, 2));
}

TEST(PrintModeRulesTest, SpecialSetsSmoothGradationAndIllumination)
{
    // Two sets of the same name keep their own codes: the position decides.
    const QList<qint32> codes{7, 9};
    // Position 0 is the entry without a set, so position 2 reads the second code, 9. Positions
    // outside the list fall back to 0.
    EXPECT_EQ(R::specialSetCode(0, codes), 0);
    EXPECT_EQ(R::specialSetCode(-1, codes), 0);
    EXPECT_EQ(R::specialSetCode(2, codes), 9);
    EXPECT_EQ(R::specialSetCode(3, codes), 0);

    EXPECT_FALSE(R::smoothGradation(true, 7, 2).enabled);
    EXPECT_FALSE(R::smoothGradation(true, 0, 3).checked);
    EXPECT_TRUE(R::smoothGradation(true, 0, 2).checked);

    const QList<qint32> values{50, 100};
    // The value -1 maps to entry 0, but an entry of -1 means that the value is not in the list.
    // Entry 0 is translated back to -1 below.
    EXPECT_EQ(R::illuminationEntry(-1, values), 0);
    EXPECT_EQ(R::illuminationEntry(100, values), 2);
    EXPECT_EQ(R::illuminationEntry(70, values), -1);
    EXPECT_EQ(R::illuminationValue(0, values), -1);
    EXPECT_EQ(R::illuminationValue(1, values), 50);
    EXPECT_EQ(R::illuminationValue(3, values), std::nullopt);
    EXPECT_EQ(R::illuminationTexts(QStringLiteral("Panel"), {QStringLiteral("50"), QStringLiteral("100")}, QStringLiteral("%")),
              (QStringList{QStringLiteral("Panel"), QStringLiteral("50%"), QStringLiteral("100%")}));
    // The list is brought to the wanted length: missing places are filled with 100, surplus ones
    // are cut from the end.
    EXPECT_EQ(R::clearUvIllumination({70}, 2), (QList<qint32>{70, 100}));
    EXPECT_EQ(R::clearUvIllumination({70, 80}, 1), (QList<qint32>{70}));
}

} // namespace
