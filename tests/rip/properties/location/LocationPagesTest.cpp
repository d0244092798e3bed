// The page location's bound (pages, copies, nesting, form feeds), its edit values and results,
// and the RIP-separation, white, special-colour and panel variants.

#include "LocationTestSupport.h"

#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationPanel.h"
#include "rip/properties/LocationRipPages.h"
#include "rip/properties/LocationSpecials.h"
#include "rip/properties/LocationWhites.h"

#include <cmath>

using namespace loctest;
using rip::XmlEdit;

namespace {

using EditSetup = std::function<void(XmlEdit&)>;

// Fills in both the margins and the pitches whatever the way is, so the way alone decides which
// pair counts. At 254 dpi the margins come to 200 and 300 dots. The pitches come to 1200 and 600
// and run from the start of one copy to the start of the next.
EditSetup copies(qint32 count, qint32 across, qint32 way = XmlEdit::IDX_DUP_WAY_MARGIN)
{
    // The lambda keeps copies of the parameters, because layout() calls it after this function has
    // returned.
    return [=](XmlEdit& e) {
        e.setDuplicateCount(count);
        e.setDuplicateScanCount(across);
        e.setDuplicateIntervalWay(way);
        e.setDuplicateMarginScan(20.0);
        e.setDuplicateMarginFeed(30.0);
        e.setDuplicatePitchScan(120.0);
        e.setDuplicatePitchFeed(60.0);
    };
}

// The margins are set with nesting on or off, since pages stacked along the feed use the feed
// margin too.
EditSetup pageGrid(bool nest, qint32 across)
{
    return [=](XmlEdit& e) {
        e.setPageNest(nest);
        e.setPageScanCount(across);
        e.setPageMarginScan(5.0);
        e.setPageMarginFeed(10.0);
    };
}

// Runs a before b, so b would win where both set the same value. The page grid and the copies
// combined in these tests touch different setters.
EditSetup both(EditSetup a, EditSetup b)
{
    return [=](XmlEdit& e) {
        a(e);
        b(e);
    };
}

// A ratio of 0 switches the correction off and leaves the document's own ratio untouched.
std::function<void(rip::XmlPrint&)> printWith(bool feedEveryPage, double ratio)
{
    return [=](rip::XmlPrint& p) {
        p.setSendFfEveryPage(feedEveryPage);
        p.setDistanceCorrection(ratio != 0.0);
        if (ratio != 0.0) p.setDistanceRatio(ratio);
    };
}


} // namespace

class LocationPagesTest : public LocationTest {
protected:
    // Scan goes into the width and feed into the height, so one comparison checks both directions
    // and a failure prints both.
    QSize boundSize(rip::AbLocation& l) { return QSize(l.queryBoundScan(DPI, DPI), l.queryBoundFeed(DPI, DPI)); }
};

// The copies of a page form a block first, then the blocks of the pages are stacked. Five copies
// two across by margin are 2 x 1000 + 200 = 2200 wide and, in three rows, 3 x 500 + 2 x 300 = 2100
// high. By pitch the height is 500 + 2 x 600 = 1700. Two pages of two copies each give 500 + 100 +
// 500 = 1100.
TEST_F(LocationPagesTest, BoundHoldsPagesAndCopiesAsTheyArePrinted)
{
    // Edited page 1000 x 500 dots; page margins 50 / 100 dots; copy margins 200 / 300, pitches
    // 1200 / 600.
    struct {
        const char* name;
        QList<qint32> pages;
        // Matters for pages that are not nested: three of them shrink from 1700 dots to 500, while
        // the five nested pages keep their three rows of 3 x 500 + 2 x 100 dots.
        bool feedEveryPage;
        // Stretches the distances along the feed, not the pages or anything across. With 1.01 the
        // page margin of 100 becomes 101, so 3 x 500 + 2 x 101 = 1702. With 1.5 the copy pitch of
        // 600 becomes 900, so 500 + 2 x 900 = 2300.
        double ratio;
        EditSetup edit;
        QSize expected;
    } cases[] = {
        {"one page, one copy: the edited page", {1}, false, 0.0, pageGrid(false, 1), {1000, 500}},
        {"three pages stacked with two page margins", {1, 2, 3}, false, 0.0, pageGrid(false, 1), {1000, 1700}},
        {"the page margins corrected, the pages not", {1, 2, 3}, false, 1.01, pageGrid(false, 1), {1000, 1702}},
        {"pages fed one by one: one page high", {1, 2, 3}, true, 0.0, pageGrid(false, 1), {1000, 500}},
        {"five nested pages two across: 2 wide, 3 rows", {1, 2, 3, 4, 5}, true, 0.0, pageGrid(true, 2), {2050, 1700}},
        {"nesting a single page leaves the copies to decide", {1}, false, 0.0,
         both(pageGrid(true, 2), copies(5, 2)), {2200, 2100}},
        {"five copies two across by margin: 3 rows", {1}, false, 0.0, copies(5, 2), {2200, 2100}},
        {"five copies two across by pitch: one pitch wider", {1}, false, 0.0,
         copies(5, 2, XmlEdit::IDX_DUP_WAY_PITCH), {2200, 1700}},
        {"the copy pitch corrected", {1}, false, 1.5, copies(5, 2, XmlEdit::IDX_DUP_WAY_PITCH), {2200, 2300}},
        {"two pages of two copies: copy blocks stacked", {1, 2}, false, 0.0,
         both(pageGrid(false, 1), copies(2, 2)), {2200, 1100}},
        {"one copy ignores copies across", {1}, false, 0.0, copies(1, 3), {1000, 500}},
        {"copies across 0 make one column", {1}, false, 0.0, copies(3, 0), {1000, 2100}},
        {"no copies make one", {1}, false, 0.0, copies(0, 2), {1000, 500}},
        {"pages across 0 make one column", {1, 2, 3}, false, 0.0, pageGrid(true, 0), {1000, 1700}},
        {"no pages: an empty bound", {}, false, 0.0, pageGrid(false, 1), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the name J1, so layout() has to replace the documents that the case
        // before it left in the directory controller.
        Job job{QStringLiteral("J1")};
        job.pages = c.pages;
        job.edit = c.edit;
        // The layout directory is a temporary that no variable keeps, so the location must work
        // from what it holds itself once this statement ends.
        auto location = layout({job}, {}, printWith(c.feedEveryPage, c.ratio))->createLocationPages();
        // A null location ends the whole test here, before the queries below would dereference it.
        ASSERT_TRUE(location);
        EXPECT_EQ(boundSize(*location), c.expected);
        // The default area starts at 0 with the corner policy, so X stays 0 for each size in the
        // table, the empty bound included.
        EXPECT_EQ(location->queryBoundX(DPI, DPI), 0);
    }
}

// Both cases ask for nesting two across, yet a single page answers 0. This is why the bound of one
// nested page is left to its copies.
TEST_F(LocationPagesTest, PageNestNeedsMoreThanOnePage)
{
    for (const auto& [pages, expected] : {std::pair{QList<qint32>{1}, 0}, std::pair{QList<qint32>{1, 2}, 1}}) {
        Job job{QStringLiteral("J1")};
        job.pages = pages;
        job.edit = pageGrid(true, 2);
        auto location = layout({job})->createLocationPages();
        ASSERT_TRUE(location);
        EXPECT_EQ(location->queryPageNest(), expected);
    }
}

// Lengths along the feed are turned into dots, multiplied by 1.5 and cut to whole dots: a mark
// line of 0.5 mm is 5 dots, then 7.5, then 7. Values across stay as they are. The ripped feed size
// also stays at 1000 dots, although the scale feed made from the same 100 mm becomes 1500.
TEST_F(LocationPagesTest, FeedValuesAreCorrectedAndRippedSizesAreNot)
{
    Job job{QStringLiteral("J1")};
    job.edit = [](XmlEdit& e) {
        e.setScale(shared(cmn::DimDouble(200.0, 100.0)));
        e.setScaleRatio(shared(cmn::DimDouble(50.0, 33.0)));
        e.setTrimTop(10.0);
        e.setTrimBottom(20.0);
        e.setTrimLeft(30.0);
        e.setTrimRight(40.0);
        e.setRegisterMarkSize(5.0);
        e.setRegisterMarkLineWidth(0.5);
    };
    auto location = layout({job}, {}, printWith(false, 1.5))->createLocationPages();
    ASSERT_TRUE(location);
    // Fetched after layout(), which puts the edit document into the job directory. The document
    // itself answers without correction, so it supplies the base for the expected trims.
    const std::shared_ptr<XmlEdit> e = editOf(QStringLiteral("J1"));
    // Cuts toward zero; rounding to nearest would turn 7.5 into 8 and disagree with the location.
    auto corrected = [](qint32 v) { return qint32(std::trunc(v * 1.5)); };
    struct {
        const char* name;
        qint32 answered;
        qint32 expected;
    } cases[] = {
        {"scale scan", location->queryScaleScan(DPI), 2000},
        {"scale feed", location->queryScaleFeed(DPI), 1500},
        {"ripped scan", location->queryPageRippedScanSize(DPI), 2000},
        {"ripped feed", location->queryPageRippedFeedSize(DPI), 1000},
        {"trim left", location->queryTrimLeft(DPI), e->queryTrimLeft(DPI)},
        {"trim right", location->queryTrimRight(DPI), e->queryTrimRight(DPI)},
        {"trim top", location->queryTrimTop(DPI), corrected(e->queryTrimTop(DPI))},
        {"trim bottom", location->queryTrimBottom(DPI), corrected(e->queryTrimBottom(DPI))},
        {"mark size scan", location->queryRegisterMarkSizeScan(DPI), 50},
        {"mark size feed", location->queryRegisterMarkSizeFeed(DPI), 75},
        {"mark line scan", location->queryRegisterMarkLineWidthScan(DPI), 5},
        {"mark line feed", location->queryRegesterMarkLineWidthFeed(DPI), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answered, c.expected);
    }
    EXPECT_DOUBLE_EQ(location->queryScaleScanRatio(), 50.0);
    EXPECT_DOUBLE_EQ(location->queryScaleFeedRatio(), 49.5);   // multiplied, not truncated
}

TEST_F(LocationPagesTest, ResultsGoIntoTheJobsRipDocumentAndFilesLieInTheJobFolder)
{
    auto location = layout({Job{QStringLiteral("J1")}})->createLocationPages();
    ASSERT_TRUE(location);
    // The numbers all differ, so a value stored in the wrong field would show up below.
    location->notifyPageBinaryFileSize(1234);
    location->notifyPageCmykFileSize(5678);
    location->notifyPageCutFileSize(9);
    location->notifyPageEditedScanSize(640);
    location->notifyPageEditedFeedSize(480);
    location->notifyPageExpandOffsetScanSize(3);
    location->notifyPageExpandOffsetFeedSize(4);
    location->notifyInkUsed(5, 77);
    location->notifyPagePrintPlate(2, rip::InkLiteral::CLEAR, true);

    // The location writes to this same document, since layout() and ripOf() go through the same
    // directory controller. Some values are read back from the document and others through the
    // location, which covers both ends.
    const std::shared_ptr<rip::XmlRip> rip = ripOf(QStringLiteral("J1"));
    EXPECT_EQ(rip->queryBinaryFileSize(), 1234);
    EXPECT_EQ(location->queryPageCmykFileSize(), 5678);
    EXPECT_EQ(location->queryPageCutFileSize(), 9);
    EXPECT_EQ(QSize(location->queryPageEditedScanSize(), location->queryPageEditedFeedSize()), QSize(640, 480));
    EXPECT_EQ(QSize(location->queryPageExpandOffsetScanSize(), location->queryPageExpandOffsetFeedSize()), QSize(3, 4));
    EXPECT_EQ(rip->getInkUsed()->value(5), 77);
    // Plates are kept per page and then per ink; this check keeps the next line from dereferencing
    // a null map.
    ASSERT_TRUE(rip->getPagePrintPlate(2));
    EXPECT_TRUE(rip->getPagePrintPlate(2)->value(rip::InkLiteral::CLEAR));

    const QString folder = location->getJobDir()->getDir();
    // The page number is padded to three digits. The binary and the CMYK file share a stem and
    // differ in the extension, while the cut file has a stem of its own.
    EXPECT_EQ(location->queryPageBinaryFilePath(7), folder + QStringLiteral("/Rip_007.bin"));
    EXPECT_EQ(location->queryPageCmykFilePath(7), folder + QStringLiteral("/Rip_007.cmyk"));
    EXPECT_EQ(location->queryPageCutFilePath(7), folder + QStringLiteral("/Cut_007.bin"));
    EXPECT_EQ(location->queryCpsiLogFilePath(), folder + QLatin1Char('/') + rip->queryCpsiLogFileName());
    EXPECT_EQ(location->queryJobOffsetScan(DPI, 0), 0);
    EXPECT_EQ(location->queryJobOffsetFeed(DPI, 0), 0);
}

// The pages come from the plate flags and not from the job's own list, which holds just page 1.
// Magenta and black are on and give 2 and 4, their places in the order cyan, magenta, yellow,
// black. Two blocks and one page margin make 500 + 100 + 500 = 1100 dots.
TEST_F(LocationPagesTest, RipSeparationStacksOneBlockPerChosenPlateWhateverTheIndex)
{
    Job job{QStringLiteral("J1")};
    job.edit = pageGrid(false, 1);
    auto dir = layout({job}, {}, [](rip::XmlPrint& p) {
        p.setRipSepPrintCyan(false);
        p.setRipSepPrintMagenta(true);
        p.setRipSepPrintYellow(false);
        p.setRipSepPrintBlack(true);
        p.setSendFfEveryPage(false);
    }, rip::XmlLayout::IDX_DUPLEX_PRINT_OFF, 2);
    for (int index : {0, 5}) {
        auto location = dir->createLocationPages(index);
        ASSERT_TRUE(dynamic_cast<rip::LocationRipPages*>(location.get()));
        EXPECT_EQ(location->queryPages(), (QList<qint32>{2, 4}));
        EXPECT_EQ(boundSize(*location), QSize(1000, 1100));
    }
    // Under method 0 and without the plate flags the same job gets a location of another class.
    EXPECT_FALSE(dynamic_cast<rip::LocationRipPages*>(layout({job})->createLocationPages().get()));
}

// The two layers add no height: three copies across give 3 x 1000 + 2 x 200 = 3400 by 500 dots.
// The centre is that of the 1000 mm print area, at 5000 dots, so X is 3300. The duplex area of
// 1200 mm has its centre at 6000 dots and would give 4300.
TEST_F(LocationPagesTest, WhiteLayersAreTwoPagesInOneCopyBlockCentredEvenInDuplex)
{
    Job job{QStringLiteral("J1")};
    job.edit = both(pageGrid(false, 1), copies(3, 3));
    auto location = layout({job}, centring(), printWith(false, 0.0), rip::XmlLayout::IDX_DUPLEX_PRINT_RECTO)
                        ->createLocationWhites();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->queryPages(), (QList<qint32>{1, 2}));
    EXPECT_EQ(boundSize(*location), QSize(3400, 500));
    EXPECT_EQ(location->queryBoundX(DPI, DPI), 5000 - 1700);
}

// Page 1 comes first, over print adds page 2, and the clear layer takes the next free number,
// repeated once per pass. With both flags, two clear passes and one UV pass give page 3 three
// times; without over print the clear layer is page 2.
TEST_F(LocationPagesTest, SpecialLayerPagesFollowTheFlagsAndClearPasses)
{
    struct {
        const char* name;
        bool over, clear;
        // The UV passes count while irradiation is 1: the last case sets two of them with
        // irradiation 0 and still gets just its three clear passes. With the clear flag off, none
        // of these numbers has an effect.
        qint32 clearTimes, uvIrradiation, uvTimes;
        QList<qint32> expected;
    } cases[] = {
        {"neither flag", false, false, 3, 1, 2, {1}},
        {"over print only", true, false, 3, 1, 2, {1, 2}},
        {"both, two clear passes, one UV pass", true, true, 2, 1, 1, {1, 2, 3, 3, 3}},
        {"clear only, three passes, one irradiation", false, true, 3, 0, 2, {1, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Job job{QStringLiteral("J1")};
        // The clear flag belongs to the edit document, the other settings to the print document.
        // Capturing c by reference works because layout() runs both functions before it returns.
        job.edit = [&](XmlEdit& e) { e.setClearComposition(c.clear); };
        auto location = layout({job}, {}, [&](rip::XmlPrint& p) {
            p.setSpecialColorOverPrint(c.over);
            p.setClearPrintTimes(c.clearTimes);
            p.setClearUvIrradiation(c.uvIrradiation);
            p.setClearUvTimes(c.uvTimes);
        })->createLocationSpecials();
        ASSERT_TRUE(location);
        EXPECT_EQ(location->queryPages(), c.expected);
        // One copy block, however many layer pages.
        EXPECT_EQ(boundSize(*location), QSize(1000, 500));
    }
}

TEST_F(LocationPagesTest, PanelBoundIsThePanelOrTheSealGrid)
{
    // Sets the size and the counts together, so the way alone picks one. By size, 400 x 300 mm are
    // 4000 x 3000 dots; by count, 3 x 2 edited pages of 1000 x 500 are 3000 x 1000.
    auto panel = [](qint32 type, qint32 way) {
        return [=](XmlEdit& e) {
            e.setPanelType(type);
            e.setPanelSizeWay(way);
            e.setPanelScanSize(400.0);
            e.setPanelFeedSize(300.0);
            e.setPanelScanCounts(3);
            e.setPanelFeedCounts(2);
        };
    };
    // The margins are 20 and 30 dots. Five seals three across need two rows: 3 x 1000 + 2 x 20 =
    // 3040 by 2 x 500 + 30 = 1030. With fewer seals than columns the bound narrows to those
    // present, 2 x 1000 + 20 = 2020.
    auto seals = [](qint32 count, qint32 across) {
        return [=](XmlEdit& e) {
            e.setPanelType(XmlEdit::IDX_PANEL_SEAL);
            e.setSealCounts(count);
            e.setSealScanCounts(across);
            e.setSealMarginScan(2.0);
            e.setSealMarginFeed(3.0);
        };
    };
    struct {
        const char* name;
        EditSetup edit;
        // For seals just the margin is stretched, 30 to 45, which gives 1045. For a panel by size
        // the whole length is, 3000 to 3030.
        double ratio;
        QSize expected;
    } cases[] = {
        {"five seals three across: 2 rows, 3 wide", seals(5, 3), 0.0, {3040, 1030}},
        {"two seals three across: one row, 2 wide", seals(2, 3), 0.0, {2020, 500}},
        {"seals across 0 make one column", seals(3, 0), 0.0, {1000, 1560}},
        {"the seal margin corrected", seals(5, 3), 1.5, {3040, 1045}},
        {"panel by size, whatever the edited size", panel(XmlEdit::IDX_PANEL_A, XmlEdit::IDX_PANEL_WAY_SIZE), 0.0,
         {4000, 3000}},
        {"the panel length corrected", panel(XmlEdit::IDX_PANEL_A, XmlEdit::IDX_PANEL_WAY_SIZE), 1.01, {4000, 3030}},
        {"panel by count", panel(XmlEdit::IDX_PANEL_B, XmlEdit::IDX_PANEL_WAY_NUM), 0.0, {3000, 1000}},
        {"any other way: empty", panel(XmlEdit::IDX_PANEL_C, 5), 0.0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Job job{QStringLiteral("J1")};
        job.edit = c.edit;
        auto location = layout({job}, {}, printWith(false, c.ratio))->createLocationPanel();
        ASSERT_TRUE(location);
        EXPECT_EQ(boundSize(*location), c.expected);
    }
}
