/*
 * Exercises a layout that keeps an ordered job list together with a group kind, a duplex mode and
 * a print area, both in memory and in its XML file. Most tests start from newLayout(), while the
 * upgrade tests use the bare constructor so that properties they don't set stay absent. Group kind
 * and z-order follow from adding and removing jobs, so tests that want another group kind set it
 * after the last job is added. File tests write with saveProperty or roundTrip; loadProperty then
 * upgrades an older version and rewrites the file, whereas decodeFile returns the version as
 * stored.
 */
#include "DocumentTestSupport.h"

#include "rip/properties/PositionJob.h"
#include "rip/properties/PositionTile.h"
#include "rip/properties/XmlLayout.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using cmn::PtDouble;
using cmn::RectDouble;
using rip::PositionJob;
using rip::PositionTile;
using rip::XmlLayout;

namespace {

// The constructor leaves properties absent, so setDefaults must run before a test can rely on
// version "2.00", zero duplex or an all-zero print area.
std::shared_ptr<XmlLayout> newLayout()
{
    auto l = std::make_shared<XmlLayout>();
    l->setDefaults();
    return l;
}

} // namespace

using XmlLayoutTest = DocumentTest;

TEST_F(XmlLayoutTest, DefaultsOfNewDocument)
{
    auto l = newLayout();
    EXPECT_EQ(l->get_VERSION(), "2.00");
    EXPECT_EQ(l->getGroupKind(), 0);
    EXPECT_EQ(l->queryJobCounts(), 0);
    EXPECT_EQ(l->getDuplexPrint(), 0);
    // The area may be absent, so this has to stop the test before the next line dereferences it.
    ASSERT_TRUE(l->getPrintArea());
    EXPECT_EQ(*l->getPrintArea(), RectDouble(0, 0, 0, 0));
    EXPECT_EQ(l->queryAreaFeed(720), 0);
    EXPECT_EQ(XmlLayout::getFileName(), "LayoutParam.xml");

    XmlLayout fresh;   // constructor leaves every property absent
    EXPECT_FALSE(fresh.getGroupKind());
    EXPECT_FALSE(fresh.getPrintArea());
    EXPECT_TRUE(fresh.get_VERSION().isNull());
}

// Group kind is 0 for one job and becomes 1 with the second, then drops back to 0 when one is
// left. A job added without a z-order gets the highest one in the list plus 1.
TEST_F(XmlLayoutTest, GroupKindAndZOrderFollowTheJobList)
{
    auto l = newLayout();
    l->addJob("A");
    EXPECT_EQ(l->getGroupKind(), 0);
    EXPECT_EQ(l->getPosition("A").queryZOrder(), 1);
    l->addJob("B");
    EXPECT_EQ(l->getGroupKind(), 1);
    EXPECT_EQ(l->getPosition("B").queryZOrder(), 2);
    EXPECT_EQ(l->getJobIndex("B"), 1);
    EXPECT_EQ(l->getJobIndex("b"), -1);   // names are compared exactly
    l->removeJob("B");
    EXPECT_EQ(l->getGroupKind(), 0);

    l->clearJobs();
    l->addJob("N", PtDouble(1, 2), -5);
    l->addJob("M");   // all below 0: the highest counts as 0
    EXPECT_EQ(l->getPosition("M").queryZOrder(), 1);
    // The value 2 does not come from the job count, which shows that clearJobs resets the group
    // kind even when it was set by hand.
    l->setGroupKind(2);
    l->clearJobs();
    EXPECT_EQ(l->getGroupKind(), 0);
}

// A look-up remembers where the job stood; whatever road changes the list afterwards, each job
// is found where it stands now and a job that left is not found.
TEST_F(XmlLayoutTest, JobsAreFoundWhereTheyStandAfterTheListChanges)
{
    // The place of a name in expected is the index getJobIndex must return after apply has run; a
    // name not listed there must give -1.
    struct Case
    {
        const char* change;
        std::function<void(XmlLayout&)> apply;
        QStringList expected;
    };
    // The first four changes go through the list that getPositions() hands out, so no changing
    // method of the layout itself runs and remembered places must be checked on look-up. When the
    // order is turned, B stays at 1 while A moves from 0 to 2.
    const Case cases[] = {
        {"a job put in front", [](XmlLayout& l) { l.getPositions().prepend(PositionJob("Z")); }, {"Z", "A", "B", "C"}},
        {"the first taken out", [](XmlLayout& l) { l.getPositions().removeFirst(); }, {"B", "C"}},
        {"the order turned",
         [](XmlLayout& l) { std::reverse(l.getPositions().begin(), l.getPositions().end()); },
         {"C", "B", "A"}},
        {"an entry given to another job", [](XmlLayout& l) { l.getPositions()[1] = PositionJob("X"); }, {"A", "X", "C"}},
        {"a new list", [](XmlLayout& l) { l.setPositions(QList<PositionJob>{PositionJob("C"), PositionJob("X")}); },
         {"C", "X"}},
        {"a job removed", [](XmlLayout& l) { l.removeJob("A"); }, {"B", "C"}},
        {"all removed", [](XmlLayout& l) { l.clearJobs(); }, {}},
    };
    // X and Z are not in the starting list, so their first look-up misses. That miss must not be
    // remembered either: once Z is put in front, it has to be found at 0.
    const char* names[] = {"A", "B", "C", "X", "Z"};
    for (const Case& c : cases) {
        auto l = newLayout();
        for (const char* n : {"A", "B", "C"})
            l->addJob(n);
        for (const char* n : names)
            l->getJobIndex(n);
        // Copied after the look-ups and before the change, so the copy must go on answering for A,
        // B, C whatever happens to the list it came from.
        XmlLayout before(*l);
        c.apply(*l);
        for (const char* n : names) {
            // QStringList::indexOf also gives -1 for a missing name, so present and absent names
            // need no separate checks.
            EXPECT_EQ(l->getJobIndex(n), c.expected.indexOf(n)) << c.change << ": " << n;
            EXPECT_EQ(before.getJobIndex(n), QStringList({"A", "B", "C"}).indexOf(n)) << c.change << ", the copy: " << n;
        }
    }
}

TEST_F(XmlLayoutTest, UnknownJobNamesFailAndLeaveTheListAlone)
{
    auto l = newLayout();
    // With no jobs there is no first directory, and the call throws instead of returning an empty
    // name.
    EXPECT_THROW(l->getFirstJobDir(), std::out_of_range);
    l->addJob("A");
    EXPECT_THROW(l->removeJob("Z"), std::out_of_range);
    EXPECT_THROW(l->getPosition("Z"), std::out_of_range);
    EXPECT_EQ(l->queryJobCounts(), 1);
    EXPECT_EQ(l->getFirstJobDir(), "A");
}

// Lengths are in millimetres and become dots as value / 25.4 * dpi with the fraction cut off: 10
// at 360 dpi is 141.73, giving 141. A feed of exactly -1.0 is passed on as -1 at any resolution,
// while -1.5 is converted like other values, -21.26 giving -21.
TEST_F(XmlLayoutTest, EngineCallbacks)
{
    struct Case { RectDouble area; qint32 dpi; qint32 x, y, scan, feed; };
    const Case cases[] = {
        {RectDouble(25.4, 50.8, 254.0, 127.0), 720, 720, 1440, 7200, 3600},
        {RectDouble(10, 10, 10, -1.0), 360, 141, 141, 141, -1},          // roll media: open length
        {RectDouble(10, 10, 10, -1.0), 1440, 566, 566, 566, -1},
        {RectDouble(-10, 0, 0, -1.5), 360, -141, 0, 0, -21},             // truncated toward zero
        {RectDouble(std::nan(""), 0, 0, 0), 360, 0, 0, 0, 0},           // NaN gives 0
    };
    for (const Case& c : cases) {
        auto l = newLayout();
        l->setPrintArea(c.area);
        EXPECT_EQ(l->queryAreaX(c.dpi), c.x);
        EXPECT_EQ(l->queryAreaY(c.dpi), c.y);
        EXPECT_EQ(l->queryAreaScan(c.dpi), c.scan);
        EXPECT_EQ(l->queryAreaFeed(c.dpi), c.feed);
    }
    auto l = newLayout();
    l->setDuplexPrint(XmlLayout::IDX_DUPLEX_PRINT_VERSO);
    l->addJob("A");
    l->addJob("B");
    EXPECT_EQ(l->queryDuplexPrint(), 2);
    EXPECT_EQ(l->queryGroupKind(), 1);
    EXPECT_EQ(l->queryJobCounts(), 2);
    // Each next() returns a job and steps past it, so the order of the following checks is the
    // order of the jobs in the list.
    QListIterator<PositionJob> it = l->queryJobIterator();
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(it.next().getSubDir(), "A");
    EXPECT_EQ(it.next().getSubDir(), "B");
    EXPECT_FALSE(it.hasNext());
}

// A differing duplex mode is enough to ask for removal. With equal modes the print area counts
// only for recto (1); for off (0) and verso (2) a changed area keeps the file.
TEST_F(XmlLayoutTest, ShouldRemoveRippedFile)
{
    struct Case { qint32 duplexA, duplexB; RectDouble areaA, areaB; bool remove; };
    // The two areas differ only in the feed length, 200 against 300.
    const RectDouble a(0, 0, 100, 200), b(0, 0, 100, 300);
    const Case cases[] = {
        {0, 0, a, b, false},   // only the area differs, duplex off
        {1, 1, a, b, true},    // recto and the area differs
        {1, 1, a, a, false},
        {2, 2, a, b, false},   // verso keeps its data
        {0, 1, a, a, true},    // duplex differs
        {2, 1, a, a, true},
    };
    for (const Case& c : cases) {
        auto edited = newLayout();
        auto stored = newLayout();
        edited->setDuplexPrint(c.duplexA);
        edited->setPrintArea(c.areaA);
        stored->setDuplexPrint(c.duplexB);
        stored->setPrintArea(c.areaB);
        EXPECT_EQ(edited->shouldRemoveRippedFile(*stored), c.remove) << c.duplexA << " " << c.duplexB;
    }
}

// The duplex mode and print area go back to their defaults, but the job list survives.
TEST_F(XmlLayoutTest, InitForPrinterChange)
{
    auto l = newLayout();
    l->setDuplexPrint(1);
    l->setPrintArea(RectDouble(1, 2, 3, 4));
    l->addJob("A");
    l->initForPrinterChange();
    EXPECT_EQ(l->getDuplexPrint(), 0);
    EXPECT_EQ(*l->getPrintArea(), RectDouble(0, 0, 0, 0));
    EXPECT_EQ(l->queryJobCounts(), 1);
}

TEST_F(XmlLayoutTest, EveryPropertyRoundTrips)
{
    auto l = newLayout();
    l->addJob("20260101_101010_001", PtDouble(12.5, -3.25), 7);
    // The largest double and negative zero are values a text format easily loses, through rounding
    // or a dropped sign.
    l->addJob("20260101_101010_002", PtDouble(std::numeric_limits<double>::max(), -0.0), 3);
    l->addJob("");   // an empty name stays empty
    // This refers to the entry inside the layout's list, so the tiles added through it are part of
    // what gets saved.
    PositionJob& tiled = l->getPosition(0);
    tiled.addTile(QPoint(2, 1), PtDouble(5, 6));
    tiled.addTile(QPoint(1, 1));
    // A null QString and an empty one compare equal in Qt, so the file must keep them apart and
    // the checks below use isNull().
    l->getPosition(1).setSubDir(QString());   // absent name
    // Adding the second job set the group kind to 1, so the explicit 2 has to come after the adds.
    l->setGroupKind(2);
    l->setDuplexPrint(XmlLayout::IDX_DUPLEX_PRINT_RECTO);
    l->setPrintArea(RectDouble(1.5, -2.5, 1e300, -1.0));

    auto back = roundTrip(*l, "LayoutParam.xml");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(l.get()));
    EXPECT_EQ(back->getGroupKind(), 2);
    EXPECT_EQ(back->getDuplexPrint(), 1);
    EXPECT_EQ(*back->getPrintArea(), RectDouble(1.5, -2.5, 1e300, -1.0));
    ASSERT_EQ(back->queryJobCounts(), 3);
    EXPECT_EQ(back->getJobDir(0), "20260101_101010_001");
    EXPECT_TRUE(back->getJobDir(1).isNull());
    EXPECT_FALSE(back->getJobDir(2).isNull());
    EXPECT_TRUE(back->getJobDir(2).isEmpty());
    EXPECT_EQ(back->getPosition(0).queryZOrder(), 7);
    EXPECT_EQ(*back->getPosition(0).getOffset(), PtDouble(12.5, -3.25));
    const PtDouble odd = *back->getPosition(1).getOffset();
    EXPECT_EQ(odd.getX(), std::numeric_limits<double>::max());
    // -0.0 == 0.0 holds, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(odd.getY() == 0.0 && std::signbit(odd.getY()));
    ASSERT_EQ(back->getPosition(0).queryTileCounts(), 2);
    EXPECT_EQ(back->getPosition(0).getTileNumber(0), QPoint(2, 1));
    EXPECT_EQ(*back->getPosition(0).getPosition(QPoint(2, 1)).getOffset(), PtDouble(5, 6));
    EXPECT_EQ(back->getPosition(0).getTileIndex(1, 1), 1);

    // The z-order is stored under the name "ZOrder".
    QFile f(path("LayoutParam.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("\"ZOrder\"")) << text.constData();
    EXPECT_TRUE(text.contains("zorvik.rip.properties.XmlLayout"));
}

// For a "1.01" file the stored group kind is dropped and worked out again: 3 jobs give 1, while 1
// or 0 jobs give 0.
TEST_F(XmlLayoutTest, UpgradeFrom101SetsGroupKindFromTheJobCount)
{
    struct Case { int jobs; qint32 kind; };
    for (const Case c : {Case{3, 1}, Case{1, 0}, Case{0, 0}}) {
        XmlLayout old;
        old.set_VERSION("1.01");
        for (int i = 0; i < c.jobs; ++i) old.addJob(QString("J%1").arg(i));
        // No job count leads to 5, so a 5 after loading would mean the stored value was kept.
        old.setGroupKind(5);
        const QString p = path(QString("old%1.xml").arg(c.jobs));
        ASSERT_TRUE(old.saveProperty(p));
        auto back = std::dynamic_pointer_cast<XmlLayout>(rip::AccessXml::loadProperty(p));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getGroupKind(), c.kind);
        EXPECT_EQ(back->get_VERSION(), "2.00");
        EXPECT_EQ(back->getPreVersion(), "1.01");
        EXPECT_EQ(back->getDuplexPrint(), 0);   // defaults filled
        // saved back in the new version
        auto again = std::dynamic_pointer_cast<XmlLayout>(rip::AccessXml::decodeFile(p));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->get_VERSION(), "2.00");
    }
}

// Two jobs would give 1 if the kind were counted again, so getting 2 back proves that a "1.02"
// file keeps its stored value while the version still rises to "2.00".
TEST_F(XmlLayoutTest, UpgradeFrom102KeepsGroupKind)
{
    XmlLayout old;
    old.set_VERSION("1.02");
    old.addJob("A");
    old.addJob("B");
    old.setGroupKind(2);
    ASSERT_TRUE(old.saveProperty(path("l.xml")));
    auto back = std::dynamic_pointer_cast<XmlLayout>(rip::AccessXml::loadProperty(path("l.xml")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getGroupKind(), 2);
    EXPECT_EQ(back->get_VERSION(), "2.00");
}

// The stored version tells which version wrote the file, not what the layout holds: a layout
// read from an older file equals the same layout made new, and differs from it as soon as a
// property does.
TEST_F(XmlLayoutTest, EqualityLeavesTheStoredVersionOut)
{
    XmlLayout old;
    old.set_VERSION("1.01");
    old.addJob("A", PtDouble(1, 2), 1);
    old.addJob("B", PtDouble(3, 4), 2);
    // The bare constructor sets no duplex mode, so it is given here to match the 0 that
    // newLayout() fills in.
    old.setDuplexPrint(0);
    old.setPrintArea(RectDouble(0, 0, 100, -1));
    ASSERT_TRUE(old.saveProperty(path("old.xml")));
    // loadProperty would raise the version to "2.00" and leave nothing to compare; decodeFile
    // keeps "1.01".
    auto read = std::dynamic_pointer_cast<XmlLayout>(rip::AccessXml::decodeFile(path("old.xml")));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->get_VERSION(), "1.01");

    auto made = newLayout();
    made->addJob("A", PtDouble(1, 2), 1);
    made->addJob("B", PtDouble(3, 4), 2);
    made->setPrintArea(RectDouble(0, 0, 100, -1));
    ASSERT_EQ(made->get_VERSION(), "2.00");
    // Checked from both sides, since equality must not depend on which layout is the older one.
    EXPECT_TRUE(made->equals(read.get()));
    EXPECT_TRUE(read->equals(made.get()));

    made->setDuplexPrint(1);
    EXPECT_FALSE(made->equals(read.get()));
}

TEST_F(XmlLayoutTest, CloneIsDeepAndCopySharesNothingBack)
{
    auto l = newLayout();
    l->addJob("A", PtDouble(1, 1), 1);
    l->getPosition(0).addTile(QPoint(1, 1), PtDouble(3, 3));
    l->setPrintArea(RectDouble(1, 2, 3, 4));
    auto c = std::dynamic_pointer_cast<XmlLayout>(l->clone());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->equals(l.get()));
    // The tile offset lies deepest, in a tile within a job within the list, so a clone that shared
    // any of these levels would change the source too.
    c->getPosition(0).getPosition(0).setOffset(PtDouble(9, 9));
    c->setPrintArea(RectDouble(0, 0, 0, 0));
    EXPECT_EQ(*l->getPosition(0).getPosition(0).getOffset(), PtDouble(3, 3));
    EXPECT_EQ(*l->getPrintArea(), RectDouble(1, 2, 3, 4));
    EXPECT_FALSE(c->equals(l.get()));

    // The target starts with every property absent, so whatever it holds afterwards came from
    // copy().
    XmlLayout target;
    c->copy(&target);
    EXPECT_TRUE(target.equals(c.get()));
    EXPECT_EQ(target.getGroupKind(), c->getGroupKind());
}
