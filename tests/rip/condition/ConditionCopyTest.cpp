// The condition window's preconditions as data and what its tabs copy, without a window: the
// precondition lists of every tab, method family and direction; the image arithmetic; the
// print copy that leaves the after-print settings.

#include "rip/condition/ConditionCheck.h"
#include "rip/condition/ConditionCopy.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <gtest/gtest.h>

using rip::ConditionCheck;
using rip::ConditionCopy;
using rip::XmlEdit;
using rip::XmlPrint;
using Failure = ConditionCheck::Failure;
using Tab = ConditionCheck::Tab;
using Dir = ConditionCheck::Direction;

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

std::shared_ptr<cmn::DimDouble> dim(double w, double h)
{
    return std::make_shared<cmn::DimDouble>(w, h);
}

// The condition's sets are named c..., the source job's j..., the layout's l....
ConditionCheck::Docs namedDocs()
{
    // The prefix and the suffix together tell where a failure's argument was read: "jSep" can only
    // be the separation set of the source job, "cSep" that of the condition. Give a new set a
    // suffix of its own, or a test reading the wrong field would go unnoticed.
    auto edit = [](const char* prefix) {
        auto e = std::make_shared<XmlEdit>();
        e->setColorAdjustFile(L(prefix) + L("Adjust"));
        e->setSeparationAdjustFile(L(prefix) + L("Sep"));
        e->setColorReplaceFile(L(prefix) + L("Replace"));
        e->setSpecialColorAdjustFile(L(prefix) + L("Special"));
        e->setCutFile(L(prefix) + L("Cut"));
        return e;
    };
    auto print = [](const char* prefix) {
        auto p = std::make_shared<XmlPrint>();
        p->setDeviceAdjustSet(L(prefix) + L("Device"));
        return p;
    };
    auto area = [](const char* prefix) {
        auto a = std::make_shared<rip::XmlAreaF>();
        a->setPrintAreaName(L(prefix) + L("Area"));
        return a;
    };
    ConditionCheck::Docs d;
    d.conditionEdit = edit("c");
    d.conditionPrint = print("c");
    d.conditionArea = area("c");
    // The editor side has two owners: the edit settings belong to the job, while print settings
    // and area belong to the layout. That is why the take lists below mix j... and l... names.
    d.editorEdit = edit("j");
    d.editorPrint = print("l");
    d.editorArea = area("l");
    d.conditionName = L("Poster");
    d.jobName = L("flyer.ps");
    return d;
}

// One precondition list, picked by tab, method family and direction, with the failures it must
// give.
struct CheckCase
{
    const char* what;
    Tab tab;
    bool colourMethod;
    Dir direction;
    QList<Failure> expected;  // every test failing, in order
};

// Builds an expected failure. In the table below the digit after "EJ" equals the number of
// arguments: EJ0 keys have none, EJ1 keys one, and EJ2 keys a set name followed by the condition
// or job name.
Failure F(const char* key, QStringList args = {})
{
    return Failure{L(key), std::move(args)};
}

// Must stay equal to conditionName and jobName in namedDocs(), and must stand above CHECK_CASES,
// because globals of one source file are initialised from top to bottom and the table copies these
// two.
const QString P = L("Poster");
const QString J = L("flyer.ps");

// The order inside each list is part of the expectation. The colour tab tests the source profiles
// and colour sets before the device, the print tab the device first. Taking on the colour tab with
// the colour method reads only the profiles, the adjust set and the replace set from the job; the
// special colour set and the device tests stay with the condition. Taking with separation moves
// the device tests to the layout as well. Separation lists have six tests instead of eight, as
// they have no replace or special colour set.
const QList<CheckCase> CHECK_CASES{
    {"colour apply, colour method",
     Tab::COLOR,
     true,
     Dir::APPLY,
     {F("EJ1_JOB420_NO_RGB_PROFILE", {P}), F("EJ1_JOB421_NO_CMYK_PROFILE", {P}),
      F("EJ2_JOB410_NO_ADJ_COLOR", {L("cAdjust"), P}), F("EJ2_JOB413_NO_ADJ_REPLACE", {L("cReplace"), P}),
      F("EJ2_JOB414_NO_ADJ_SPECIAL_COLOR", {L("cSpecial"), P}), F("EJ1_JOB422_NO_DEV_PROFILE", {P}),
      F("EJ1_JOB431_NO_CALIBRATION", {P}), F("EJ2_JOB411_NO_ADJ_DEVICE", {L("cDevice"), P})}},
    {"colour take, colour method",
     Tab::COLOR,
     true,
     Dir::TAKE,
     {F("EJ1_EDT023_NO_RGB_PROFILE", {J}), F("EJ1_EDT024_NO_CMYK_PROFILE", {J}),
      F("EJ2_EDT015_NO_ADJ_COLOR", {L("jAdjust"), J}), F("EJ2_EDT037_NO_ADJ_REPLACE", {L("jReplace"), J}),
      F("EJ2_EDT050_NO_ADJ_SPECIAL_COLOR", {L("cSpecial"), P}), F("EJ1_JOB422_NO_DEV_PROFILE", {P}),
      F("EJ1_JOB431_NO_CALIBRATION", {P}), F("EJ2_JOB411_NO_ADJ_DEVICE", {L("cDevice"), P})}},
    {"colour apply, separation",
     Tab::COLOR,
     false,
     Dir::APPLY,
     {F("EJ1_JOB420_NO_RGB_PROFILE", {P}), F("EJ1_JOB421_NO_CMYK_PROFILE", {P}),
      F("EJ2_JOB410_NO_ADJ_COLOR", {L("cSep"), P}), F("EJ1_JOB422_NO_DEV_PROFILE", {P}),
      F("EJ1_JOB431_NO_CALIBRATION", {P}), F("EJ2_JOB411_NO_ADJ_DEVICE", {L("cDevice"), P})}},
    {"colour take, separation",
     Tab::COLOR,
     false,
     Dir::TAKE,
     {F("EJ1_EDT023_NO_RGB_PROFILE", {J}), F("EJ1_EDT024_NO_CMYK_PROFILE", {J}),
      F("EJ2_EDT015_NO_ADJ_COLOR", {L("jSep"), J}), F("EJ0_EDT025_NO_DEV_PROFILE"), F("EJ0_EDT066_NO_CALIBRATION"),
      F("EJ1_EDT016_NO_ADJ_DEVICE", {L("lDevice")})}},
    {"print apply, colour method",
     Tab::PRINT,
     true,
     Dir::APPLY,
     {F("EJ1_JOB422_NO_DEV_PROFILE", {P}), F("EJ1_JOB431_NO_CALIBRATION", {P}),
      F("EJ2_JOB411_NO_ADJ_DEVICE", {L("cDevice"), P}), F("EJ1_JOB420_NO_RGB_PROFILE", {P}),
      F("EJ1_JOB421_NO_CMYK_PROFILE", {P}), F("EJ2_JOB410_NO_ADJ_COLOR", {L("cAdjust"), P}),
      F("EJ2_JOB413_NO_ADJ_REPLACE", {L("cReplace"), P}), F("EJ2_JOB414_NO_ADJ_SPECIAL_COLOR", {L("cSpecial"), P})}},
    {"print take, colour method",
     Tab::PRINT,
     true,
     Dir::TAKE,
     {F("EJ0_EDT025_NO_DEV_PROFILE"), F("EJ0_EDT066_NO_CALIBRATION"), F("EJ1_EDT016_NO_ADJ_DEVICE", {L("lDevice")}),
      F("EJ1_EDT023_NO_RGB_PROFILE", {J}), F("EJ1_EDT024_NO_CMYK_PROFILE", {J}),
      F("EJ2_EDT015_NO_ADJ_COLOR", {L("jAdjust"), J}), F("EJ2_EDT037_NO_ADJ_REPLACE", {L("jReplace"), J}),
      F("EJ2_EDT050_NO_ADJ_SPECIAL_COLOR", {L("cSpecial"), P})}},
    {"print apply, separation",
     Tab::PRINT,
     false,
     Dir::APPLY,
     {F("EJ1_JOB422_NO_DEV_PROFILE", {P}), F("EJ1_JOB431_NO_CALIBRATION", {P}),
      F("EJ2_JOB411_NO_ADJ_DEVICE", {L("cDevice"), P}), F("EJ1_JOB420_NO_RGB_PROFILE", {P}),
      F("EJ1_JOB421_NO_CMYK_PROFILE", {P}), F("EJ2_JOB410_NO_ADJ_COLOR", {L("cSep"), P})}},
    {"print take, separation",
     Tab::PRINT,
     false,
     Dir::TAKE,
     {F("EJ0_EDT025_NO_DEV_PROFILE"), F("EJ0_EDT066_NO_CALIBRATION"), F("EJ1_EDT016_NO_ADJ_DEVICE", {L("lDevice")}),
      F("EJ1_EDT023_NO_RGB_PROFILE", {J}), F("EJ1_EDT024_NO_CMYK_PROFILE", {J}),
      F("EJ2_EDT015_NO_ADJ_COLOR", {L("jSep"), J})}},
    {"cut apply", Tab::CUT, true, Dir::APPLY, {F("EJ2_JOB415_NO_ADJ_CUT", {L("cCut"), P})}},
    {"cut take", Tab::CUT, true, Dir::TAKE, {F("EJ2_EDT057_NO_ADJ_CUT", {L("jCut"), J})}},
    {"area apply", Tab::AREA, true, Dir::APPLY, {F("EJ2_JOB412_NO_ADJ_AREA", {L("cArea"), P})}},
    {"area take", Tab::AREA, true, Dir::TAKE, {F("EJ1_EDT017_NO_ADJ_AREA", {L("lArea")})}},
};

} // namespace

// Replaces the real tests by a callback that decides which item passes, so only the choice of
// items, their keys, their arguments and their order are examined. For the first row, failing item
// 2 alone must give EJ2_JOB410_NO_ADJ_COLOR with "cAdjust" and "Poster".
TEST(ConditionCheckTest, EachTestFailingAloneGivesItsKeyAndArgumentsAndAllFailingGiveAllInOrder)
{
    const ConditionCheck::Docs docs = namedDocs();
    for (const CheckCase& c : CHECK_CASES) {
        SCOPED_TRACE(c.what);
        // Kept as a reference because the callback below recognises an item by its address.
        const auto& items = ConditionCheck::items(c.tab, c.colourMethod, c.direction);
        // Fatal on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(items.size(), c.expected.size());
        const qint32 method = ConditionCheck::profileMethod(c.colourMethod);

        EXPECT_TRUE(ConditionCheck::run(items, docs, method, [](const auto&, const auto&) { return true; }).isEmpty());
        for (int i = 0; i < items.size(); ++i) {
            const ConditionCheck::Item* failing = &items[i];
            // Every item but one passes. The comparison of addresses works only while run() hands
            // the callback the list's own items and not copies of them.
            const auto failures = ConditionCheck::run(
                items, docs, method, [failing](const auto& item, const auto&) { return &item != failing; });
            // Stops here when nothing failed, because first() must not be called on an empty list.
            ASSERT_EQ(failures.size(), 1) << i;
            EXPECT_EQ(failures.first().key, c.expected[i].key) << i;
            EXPECT_EQ(failures.first().args, c.expected[i].args) << qPrintable(c.expected[i].key);
        }
        // With everything failing the complete list must come back, which shows that run() does
        // not stop at the first failure.
        EXPECT_EQ(ConditionCheck::run(items, docs, method, [](const auto&, const auto&) { return false; }), c.expected);
    }
}

TEST(ConditionCheckTest, ProfileTestsUseMethodZeroForColourAndOneForBothSeparations)
{
    // The flag has just two values, so both separations arrive as false and share number 1.
    EXPECT_EQ(ConditionCheck::profileMethod(true), 0);
    EXPECT_EQ(ConditionCheck::profileMethod(false), 1);
}

// Runs the real tests, without a callback, on documents of which only the condition's name is
// filled in.
TEST(ConditionCheckTest, MissingDocumentsFailEveryTestOnTheirOwnDocuments)
{
    rip::JobDocumentClasses::registerClasses();
    ConditionCheck::Docs docs;
    docs.conditionName = P;
    // Nothing to read: every test of the list fails, and the set names stay empty.
    const auto failures = ConditionCheck::run(ConditionCheck::items(Tab::COLOR, true, Dir::APPLY), docs, 0);
    // Eight is the length of the colour tab's apply list for the colour method; the check also
    // guards the index used next.
    ASSERT_EQ(failures.size(), 8);
    // Item 2 is the first one whose message names a set. The name it could not read is left empty
    // while the condition's name is still given, so the message keeps both arguments in their
    // places.
    EXPECT_EQ(failures[2], F("EJ2_JOB410_NO_ADJ_COLOR", {QString(), P}));
}

// --- image

struct BaseCase
{
    // In degrees; -90 is among the cases because a negative quarter turn must swap the sides as
    // well.
    qint32 rotate;
    double w, h;  // expected size at 100 %
};

TEST(ConditionImageTest, BaseSizeUndoesTheRatioAndTurnsBackAQuarterTurnedJob)
{
    // 100 x 50 mm at 50 %: 200 x 100 mm at 100 %, turned back for a quarter turn.
    const QList<BaseCase> cases{{0, 200.0, 100.0}, {180, 200.0, 100.0}, {90, 100.0, 200.0},
                                {270, 100.0, 200.0}, {-90, 100.0, 200.0}};
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.rotate);
        XmlEdit job;
        job.setScale(dim(100.0, 50.0));
        job.setScaleRatio(dim(50.0, 50.0));
        job.setRotate(c.rotate);
        const auto base = ConditionCopy::baseSize(job);
        // The result may be null, so it is tested before it is dereferenced.
        ASSERT_TRUE(base);
        EXPECT_DOUBLE_EQ(base->getWidth(), c.w);
        EXPECT_DOUBLE_EQ(base->getHeight(), c.h);
    }
}

// The job's size at 100 % is 200 x 100 mm. A quarter turn makes that 100 x 200, and the
// condition's ratio is applied to the turned sides: 100 at 25 % is 25 wide, 200 at 50 % is 100
// high.
TEST(ConditionImageTest, QuarterTurnedConditionCrossesItsRatioOverTheBaseSize)
{
    XmlEdit condition;
    condition.setRotate(90);
    condition.setScaleRatio(dim(25.0, 50.0));
    auto job = std::make_shared<XmlEdit>();
    job->setRotate(0);
    job->setScale(dim(100.0, 50.0));
    job->setScaleRatio(dim(50.0, 50.0));

    // Asks for a refusal before applying, and a null string means there is none.
    ASSERT_TRUE(ConditionCopy::imageRefusal({job}, true).isNull());
    ConditionCopy::applyImage(condition, {job}, true);

    ASSERT_TRUE(job->getScale());
    EXPECT_DOUBLE_EQ(job->getScale()->getWidth(), 25.0);
    EXPECT_DOUBLE_EQ(job->getScale()->getHeight(), 100.0);
    EXPECT_EQ(job->getRotate(), 90);
    // The ratio itself is stored uncrossed. Dividing 25 x 100 by 25 % and 50 % gives 100 x 200,
    // which turned back is the same 200 x 100 base, so a later copy starts from the right size.
    EXPECT_DOUBLE_EQ(job->getScaleRatio()->getWidth(), 25.0);
}

TEST(ConditionImageTest, RefusesPaneledAndTiledColourJobsBeforeJobsWithoutAScaleRatio)
{
    // Returns a new job on each call, so a change to one case's job does not reach the others.
    auto plain = [] {
        auto e = std::make_shared<XmlEdit>();
        e->setScale(dim(100.0, 50.0));
        e->setScaleRatio(dim(100.0, 100.0));
        return e;
    };
    auto noRatio = plain();
    // One side at 0 is enough for a refusal: there is no size at 100 % to work back to.
    noRatio->setScaleRatio(dim(0.0, 100.0));
    auto tiled = plain();
    tiled->setTiling(true);
    auto paneled = plain();
    paneled->setPanelType(1);

    struct Case
    {
        const char* what;
        ConditionCopy::Edits jobs;
        bool colour;
        const char* advice;  // null: accepted
    };
    // The second case has the job without a ratio in front, yet the tiling advice is expected, so
    // all jobs are looked at for tiling before any ratio counts. The last case has its bad job
    // second, so the ratio check does not end at the first job either. Tiling matters only with
    // the colour flag set.
    const QList<Case> cases{
        {"plain", {plain(), plain()}, true, nullptr},
        {"tiled second, after a job without ratio", {noRatio, tiled}, true, ConditionCopy::ADV_TILING},
        {"paneled", {plain(), paneled}, true, ConditionCopy::ADV_PANELING},
        {"separation takes a tiled job", {tiled}, false, nullptr},
        {"ratio 0", {plain(), noRatio}, false, ConditionCopy::ADV_NO_SCALE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Acceptance is a null string, which is why the last branch asks isNull() and not
        // isEmpty().
        const QString advice = ConditionCopy::imageRefusal(c.jobs, c.colour);
        if (c.advice)
            EXPECT_EQ(advice, L(c.advice));
        else
            EXPECT_TRUE(advice.isNull()) << qPrintable(advice);
    }
}

// --- colour and print

TEST(ConditionColorCopyTest, PrintCopyLeavesTheSevenAfterPrintSettingsAndTellsAProfileChange)
{
    XmlPrint condition;
    condition.setDeviceProfile(3, L("Glossy"));
    condition.setAfterPrintDry(false);
    condition.setAfterPrintDryTime(1);
    condition.setAfterPrintHeater(false);
    condition.setAfterPrintPreHeater(11);
    condition.setAfterPrintPrintHeater(12);
    condition.setAfterPrintAfterHeater(13);
    condition.setAfterPrintHeaterTime(14);
    XmlPrint layout;
    layout.setDeviceProfile(2, L("Matt"));
    layout.setAfterPrintDry(true);
    layout.setAfterPrintDryTime(5);
    layout.setAfterPrintHeater(true);
    layout.setAfterPrintPreHeater(40);
    layout.setAfterPrintPrintHeater(41);
    layout.setAfterPrintAfterHeater(42);
    layout.setAfterPrintHeaterTime(30);

    // True reports that the device profile changed, here from "Matt" to "Glossy".
    EXPECT_TRUE(ConditionCopy::copyPrint(condition, layout));
    EXPECT_EQ(layout.getDeviceProfileName(), L("Glossy"));
    EXPECT_EQ(layout.getAfterPrintDry(), true);
    EXPECT_EQ(layout.getAfterPrintDryTime(), 5);
    EXPECT_EQ(layout.getAfterPrintHeater(), true);
    EXPECT_EQ(layout.getAfterPrintPreHeater(), 40);
    EXPECT_EQ(layout.getAfterPrintPrintHeater(), 41);
    EXPECT_EQ(layout.getAfterPrintAfterHeater(), 42);
    EXPECT_EQ(layout.getAfterPrintHeaterTime(), 30);
    // The layout now has the condition's profile, so the second copy reports no change, even
    // though the after-print settings still differ.
    EXPECT_FALSE(ConditionCopy::copyPrint(condition, layout));

    // The cut tab carries exactly those seven.
    ConditionCopy::copyCutAfterPrint(condition, layout);
    EXPECT_EQ(layout.getAfterPrintDryTime(), 1);
    EXPECT_EQ(layout.getAfterPrintHeaterTime(), 14);
}

// A job that names sets gets the condition's names in their place; a job without sets must not be
// given any.
TEST(ConditionColorCopyTest, OtherJobsOfTheLayoutWithSetsTakeTheConditionsSetNames)
{
    XmlEdit condition;
    condition.setColorReplaceFile(L("cReplace"));
    condition.setSpecialColorAdjustFile(L("cSpecial"));
    auto target = std::make_shared<XmlEdit>();
    auto withSets = std::make_shared<XmlEdit>();
    withSets->setColorReplaceFile(L("old"));
    withSets->setSpecialColorAdjustFile(L("old"));
    auto without = std::make_shared<XmlEdit>();
    without->setColorReplaceFile(L(""));

    // Compares the chosen jobs with all jobs of the layout: one of three is not all, while the
    // same three in another order are.
    EXPECT_FALSE(ConditionCopy::isAllJobs({target}, {target, withSets, without}));
    EXPECT_TRUE(ConditionCopy::isAllJobs({without, target, withSets}, {target, withSets, without}));
    ConditionCopy::renameSetsOfLayout(condition, {target, withSets, without});
    EXPECT_EQ(withSets->getColorReplaceFile(), L("cReplace"));
    EXPECT_EQ(withSets->getSpecialColorAdjustFile(), L("cSpecial"));
    EXPECT_TRUE(without->getColorReplaceFile().isEmpty());
    EXPECT_TRUE(without->getSpecialColorAdjustFile().isEmpty());
}
