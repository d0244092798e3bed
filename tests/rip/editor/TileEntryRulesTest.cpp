/*
 * Checks the rules that correct typed and stored tile sizes, overlaps, work areas and margins.
 * Tables of cases feed plain numbers to the TileEntryRules functions, while the size and margin
 * tests first build an XmlEdit, or an XmlPrint with a property model. A size typed into a row or
 * column changes the edit in place, so two helpers write the stored arrays and read them back up
 * to their count. Each test sets up its own objects and shares no state with the others.
 */
#include "rip/properties/jobdocs/JobDocsTestSupport.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <gtest/gtest.h>

namespace {

using rip::TileEntryRules;
using Report = rip::TileEntryRules::Report;

constexpr double MIN_TILE = 25.4;

TEST(TileEntryRulesTest, TypedIntervalsAndOverlapsSnapToTheirSmallestOrToNothing)
{
    struct Case
    {
        const char* what;
        double typed;
        double stored;
        double expected;
    };
    // The stored value decides where an entry that is too small goes: over a stored size it falls
    // to 0, over nothing it rises to the smallest tile. So 24.4 over 25.4 gives 0, which lets
    // stepping down reach nothing, and 1 over 0 gives 25.4, which lets stepping up leave it.
    const QList<Case> intervals{
        {"stepped down from the smallest tile", 24.4, 25.4, 0},
        {"stepped up from nothing", 1, 0, MIN_TILE},
        {"typed too small over a larger one", 10, 30, 0},
        {"typed too small over nothing", 10, 0, MIN_TILE},
        {"nothing stays nothing", 0, 30, 0},
        {"large enough is kept", 40, 30, 40},
    };
    for (const Case& c : intervals)
        EXPECT_DOUBLE_EQ(TileEntryRules::snapInterval(c.typed, c.stored, MIN_TILE), c.expected) << c.what;

    // The same rule with 5 as the smallest overlap: 3 over 0 gives 5, 3 over 20 gives 0. A
    // negative entry counts as too small.
    const QList<Case> overlaps{
        {"3 over nothing", 3, 0, 5},
        {"3 over 20", 3, 20, 0},
        {"stepped down from the smallest", 4, 5, 0},
        {"a negative value over 20", -1, 20, 0},
        {"large enough is kept", 12, 0, 12},
    };
    for (const Case& c : overlaps)
        EXPECT_DOUBLE_EQ(TileEntryRules::snapOverlap(c.typed, c.stored, 5.0), c.expected) << c.what;
}

TEST(TileEntryRulesTest, IntervalsAndOverlapsAreCutByTheWorkAndThePrintArea)
{
    struct Interval
    {
        const char* what;
        double stored, work, area, expected;
    };
    // The smaller of work and area is the upper limit: 900 with 1000 and 600 gives 600. An area of
    // -1 must stay out of that comparison, or the interval would be cut to a negative size.
    const QList<Interval> intervals{
        {"negative is nothing", -3, 1000, 600, 0},
        {"below the smallest tile is raised", 10, 1000, 600, MIN_TILE},
        {"cut by the work", 900, 700, 800, 700},
        {"cut by the area", 900, 1000, 600, 600},
        {"a roll of no length sets no limit", 900, 1000, -1, 900},
    };
    for (const Interval& c : intervals)
        EXPECT_DOUBLE_EQ(TileEntryRules::crctInterval(c.stored, MIN_TILE, c.work, c.area), c.expected) << c.what;

    struct Overlap
    {
        const char* what;
        double overlap, scan;
        int scanSides;
        double feed;
        int feedSides;
        double expected;
    };
    // With n overlapping sides the limit is the size divided by n + 1: 240 / 3 = 80 for two sides,
    // 240 / 2 = 120 for one, which leaves 90 alone. The largest overlap, 100, holds as well, so
    // 1000 / 2 = 500 still ends at 100. With no side set even that is skipped and 150 stays.
    const QList<Overlap> overlaps{
        {"both sides keep a third", 90, 240, 2, 0, 0, 80},
        {"one side keeps half", 90, 240, 1, 0, 0, 90},
        {"a wide area still holds the largest", 150, 1000, 1, 0, 0, 100},
        {"no side set: no cut", 150, 240, 0, 240, 0, 150},
        {"the feed cuts too", 90, 1000, 0, 200, 2, 200.0 / 3},
        {"a roll's feed never cuts", 90, 1000, 0, -1, 2, 90},
    };
    for (const Overlap& c : overlaps)
        EXPECT_DOUBLE_EQ(TileEntryRules::crctOverlap(c.overlap, c.scan, c.scanSides, c.feed, c.feedSides, 100.0),
                         c.expected)
            << c.what;
}

// The sizes of one direction up to its count.
QList<double> sizes(const rip::XmlEdit& e, bool scan)
{
    const auto stored = scan ? e.getTileScanPositions() : e.getTileFeedPositions();
    // The count, not the array length, says how many sizes are in use, and a count that is not set
    // reads as 0. In the result -1 marks a place that the array lacks or holds empty.
    const int count = (scan ? e.getTileScanDivision() : e.getTileFeedDivision()).value_or(0);
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out.append(stored && i < stored->size() ? stored->at(i).value_or(-1) : -1);
    return out;
}

std::shared_ptr<rip::XmlEdit::DoubleArray> array(const QList<double>& values)
{
    auto a = std::make_shared<rip::XmlEdit::DoubleArray>();
    for (double v : values)
        a->append(v);
    return a;
}

TEST(TileEntryRulesTest, ASizeTypedIntoOneRowOrColumn)
{
    struct Case
    {
        const char* what;
        QList<double> columns, rows;
        bool scan;
        int index;
        double typed;
        QList<double> expectedColumns, expectedRows;
        QList<Report> reports;
    };
    // A direction without sizes gets two entries, the typed one and a 0. If the other direction
    // has none either, it gets a single entry of the full work size, 1000 across or 800 along. The
    // order of the reports matters to the comparison: the edited direction comes first.
    const QList<Case> cases{
        // The added row stays empty (-1) until the correction gives it the rest.
        {"the last of two rows adds a row", {1000}, {500, 500}, false, 1, 300, {1000}, {500, 300, -1}, {Report::FEED_INTERVAL}},
        {"the first row keeps the count", {1000}, {500, 500}, false, 0, 300, {1000}, {300, 500}, {Report::FEED_INTERVAL}},
        {"the same size reports nothing", {1000}, {500, 500}, false, 0, 500, {1000}, {500, 500}, {}},
        {"below the smallest tile is raised", {1000}, {500, 500}, false, 0, 3, {1000}, {25.4, 500}, {Report::FEED_INTERVAL}},
        {"no rows: two rows", {400, 600}, {}, false, 0, 300, {400, 600}, {300, 0}, {Report::FEED_INTERVAL}},
        {"nothing divided: a row edit makes one column of the work width", {}, {}, false, 0, 300, {1000}, {300, 0},
         {Report::FEED_INTERVAL, Report::SCAN_INTERVAL}},
        {"nothing divided: a column edit makes one row of the work height", {}, {}, true, 0, 300, {300, 0}, {800},
         {Report::SCAN_INTERVAL, Report::FEED_INTERVAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rip::XmlEdit e;
        e.setTileWorkSize(std::make_shared<cmn::RectDouble>(0, 0, 1000, 800));
        // Stored arrays as short as their counts: they must never be read past their end.
        if (!c.columns.isEmpty())
            e.setTileScanPositions(array(c.columns));
        if (!c.rows.isEmpty())
            e.setTileFeedPositions(array(c.rows));
        // For an empty list the array is left unset and the count is 0; both together make the
        // undivided state.
        e.setTileScanDivision(qint32(c.columns.size()));
        e.setTileFeedDivision(qint32(c.rows.size()));
        // The starting -1 cannot pass the check below, which expects at least 25.4, so a size that
        // is not handed back is noticed. A typed 3 comes back as 25.4.
        double shown = -1;
        EXPECT_EQ(TileEntryRules::enterDivSize(e, c.scan, c.index, c.typed, MIN_TILE, &shown), c.reports);
        EXPECT_DOUBLE_EQ(shown, std::max(c.typed, MIN_TILE));
        EXPECT_EQ(sizes(e, true), c.expectedColumns);
        EXPECT_EQ(sizes(e, false), c.expectedRows);
    }

    // Thirty rows: typing into the last one adds none.
    rip::XmlEdit full;
    // Index 29 is the last of 30, the place where a shorter list would grow by one. Count and
    // array length are both checked, as either could reach 31 alone.
    QList<double> thirty(30, 40.0);
    full.setTileFeedPositions(array(thirty));
    full.setTileFeedDivision(30);
    full.setTileScanDivision(1);
    EXPECT_EQ(TileEntryRules::enterDivSize(full, false, 29, 50, MIN_TILE), QList<Report>{Report::FEED_INTERVAL});
    EXPECT_EQ(full.getTileFeedDivision(), 30);
    EXPECT_EQ(full.getTileFeedPositions()->size(), 30);
}

TEST(TileEntryRulesTest, WorkValuesStayInsideTheScaledImage)
{
    // Scaled image 1000 x 800, work area (100, 0, 500, 800).
    struct Case
    {
        TileEntryRules::WorkValue which;
        double typed, expected;
    };
    // Each limit is the image size less the other value of that axis: width 1000 - 100 = 900, x
    // 1000 - 500 = 500, y 800 - 800 = 0. Values below 0 end at 0.
    const QList<Case> cases{
        {TileEntryRules::WORK_WIDTH, 950, 900}, {TileEntryRules::WORK_X, 600, 500},
        {TileEntryRules::WORK_HEIGHT, -5, 0},   {TileEntryRules::WORK_Y, 10, 0},
        {TileEntryRules::WORK_WIDTH, 300, 300}, {TileEntryRules::WORK_X, 250, 250},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TileEntryRules::crctWorkValue(c.which, c.typed, 1000, 800, 100, 0, 500, 800), c.expected)
            << c.which << " " << c.typed;
    // A work area already wider than the image leaves x no room, never a negative x.
    EXPECT_DOUBLE_EQ(TileEntryRules::crctWorkValue(TileEntryRules::WORK_X, 30, 1000, 800, 0, 0, 1200, 800), 0);
}

TEST(TileEntryRulesTest, MarginAndOutputFeedOfTheStackedTiles)
{
    rip::XmlPrint print;
    print.setBeforeMargin(10.0);
    print.setAfterMargin(5.0);
    print.setAfterFeed(20.0);
    jobdocs::TestModel model(QStringLiteral("0302"), false);
    model.set(QString::fromLatin1(rip::AbPropModel::FF_MARGIN), 3.0);
    model.set(QString::fromLatin1(rip::AbPropModel::O_AFTER_FEED), true);
    // 10 + 5 + 3 + 20 = 38: both margins, the form-feed margin and the after feed.
    EXPECT_DOUBLE_EQ(TileEntryRules::getTileMargin(print, &model), 38.0);
    EXPECT_DOUBLE_EQ(TileEntryRules::getOutputFeed(1200, print, &model), 1235.0) << "without the form-feed margin";
    // A feed of 0 or -1 comes back unchanged, with no margins added.
    EXPECT_DOUBLE_EQ(TileEntryRules::getOutputFeed(0, print, &model), 0.0);
    EXPECT_DOUBLE_EQ(TileEntryRules::getOutputFeed(-1, print, &model), -1.0);
    // The print still holds an after feed of 20, but with the switch off it no longer counts: 38 -
    // 20 = 18 and 1235 - 20 = 1215.
    model.set(QString::fromLatin1(rip::AbPropModel::O_AFTER_FEED), false);
    EXPECT_DOUBLE_EQ(TileEntryRules::getTileMargin(print, &model), 18.0);
    EXPECT_DOUBLE_EQ(TileEntryRules::getOutputFeed(1200, print, &model), 1215.0);
}

} // namespace
