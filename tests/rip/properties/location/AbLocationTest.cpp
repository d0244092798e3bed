// Placement of one piece on the media, centring, duplex, the cached bound, the clip and the
// composition flags, through the page location of a one-page, one-copy job.

#include "LocationTestSupport.h"

#include "rip/properties/LocationPages.h"

using namespace loctest;
using rip::AbXmlArea;
using rip::XmlLayout;

namespace {

// The tables give these policies in pairs, the one across the media first and the one along the
// feed second.
constexpr qint32 CORNER = AbXmlArea::IDX_PLCY_CORNER;
constexpr qint32 CENTER = AbXmlArea::IDX_PLCY_CENTER;
constexpr qint32 TERMINAL = AbXmlArea::IDX_PLCY_TERMINAL;
constexpr qint32 OFF = XmlLayout::IDX_DUPLEX_PRINT_OFF;
constexpr qint32 RECTO = XmlLayout::IDX_DUPLEX_PRINT_RECTO;
constexpr qint32 VERSO = XmlLayout::IDX_DUPLEX_PRINT_VERSO;

// Feed-distance correction of the print document: 0 is off.
std::function<void(rip::XmlPrint&)> correction(double ratio)
{
    // The ratio is captured by value because the returned function outlives this call. With 0 the
    // correction is switched off and the document's own ratio is left untouched.
    return [ratio](rip::XmlPrint& p) {
        p.setDistanceCorrection(ratio != 0.0);
        if (ratio != 0.0) p.setDistanceRatio(ratio);
    };
}

// Lengths go in as millimetres, while the edited size and the expected position are in dots at the
// row's dpi. In an Area, the first four numbers are x, y, width and height, then come the origin,
// the two policies and, where given, the duplex area. A height of -1 is an open roll.
struct PlacementCase {
    const char* name;
    qint32 dpi;
    Area area;
    qint32 duplex;
    double ratio;
    cmn::PtDouble offsetMm;
    QSize edited;
    QPoint expected;
};

} // namespace

class AbLocationTest : public LocationTest {
protected:
    // The non-fatal EXPECT is used because gtest's ASSERT macros need a function returning void.
    // Callers therefore have to assert the result themselves before using it.
    std::shared_ptr<rip::LocationPages> pages(const Job& job, const Area& area = {}, double ratio = 0.0,
                                              qint32 duplex = OFF)
    {
        // The layout is a local here, so a test that needs it later, to compare its folder or to
        // change its documents, builds it directly.
        auto dir = layout({job}, area, correction(ratio), duplex);
        auto location = dir->createLocationPages();
        EXPECT_TRUE(location);
        return location;
    }
};

// A plain position is area start plus origin plus offset, each turned into whole dots first. The
// centre policy then takes off half the piece and the terminal policy all of it: 200 + 300 + 50 -
// 1000 gives -450, so positions may be negative. An origin of -1 with the centre policy across the
// media centres the piece in the area instead and ignores the offset.
TEST_F(AbLocationTest, PlacesThePieceByPolicyOriginDuplexAndFeedCorrection)
{
    // At 254 dpi a millimetre is 10 dots; at 720 dpi 100 mm are 2834 dots and 70 mm 1984.
    const PlacementCase cases[] = {
        {"centred across the area whatever the offset: 200 + 3000 - 500", 254,
         {{20.0, 0.0, 600.0, -1.0}, {-1.0, 0.0}, CENTER, CORNER}, OFF, 0.0, {50.0, 0.0}, {1000, 500}, {2700, 0}},
        {"centring halves toward zero: 200 + 3000 - 500 for 1001 dots", 254,
         {{20.0, 0.0, 600.15, -1.0}, {-1.0, 0.0}, CENTER, CORNER}, OFF, 0.0, {0.0, 0.0}, {1001, 500}, {2700, 0}},
        {"origin -1 without the centre policy is a plain origin", 254,
         {{20.0, 0.0, 600.0, -1.0}, {-1.0, 0.0}, CORNER, CORNER}, OFF, 0.0, {5.0, 0.0}, {1000, 500}, {249, 0}},
        {"centre policy on an origin: its middle there", 254,
         {{20.0, 0.0, 600.0, -1.0}, {30.0, 0.0}, CENTER, CORNER}, OFF, 0.0, {5.0, 0.0}, {1001, 500}, {50, 0}},
        {"terminal: the far edge at the origin", 254,
         {{20.0, 10.0, 600.0, -1.0}, {30.0, 40.0}, TERMINAL, TERMINAL}, OFF, 0.0, {5.0, 6.0}, {1000, 500}, {-450, 60}},
        {"verso duplex centred from 70 mm to D: 1984 + 4008 - 1000", 720,
         {{20.0, 0.0, 600.0, -1.0}, {-1.0, 0.0}, CENTER, CORNER, {0.0, 0.0, 352.7778, -1.0}}, VERSO, 0.0,
         {0.0, 0.0}, {2000, 500}, {4992, 0}},
        {"verso duplex narrower than 70 mm halves toward zero: 1984 - 491 - 1000", 720,
         {{20.0, 0.0, 600.0, -1.0}, {-1.0, 0.0}, CENTER, CORNER, {0.0, 0.0, 35.34, -1.0}}, VERSO, 0.0,
         {0.0, 0.0}, {2000, 500}, {493, 0}},
        {"recto duplex starts at 0", 720,
         {{20.0, 0.0, 600.0, -1.0}, {-1.0, 0.0}, CENTER, CORNER, {0.0, 0.0, 352.7778, -1.0}}, RECTO, 0.0,
         {50.0, 0.0}, {2000, 500}, {0, 0}},
        {"verso duplex places from the duplex area's x", 254,
         {{20.0, 0.0, 600.0, -1.0}, {3.0, 0.0}, CORNER, CORNER, {7.0, 0.0, 900.0, -1.0}}, VERSO, 0.0,
         {0.0, 0.0}, {1000, 500}, {100, 0}},
        {"feed correction off: 100 mm at 720 dpi", 720, {}, OFF, 0.0, {0.0, 100.0}, {1000, 500}, {0, 2834}},
        {"feed correction 1.01: trunc(2862.34)", 720, {}, OFF, 1.01, {0.0, 100.0}, {1000, 500}, {0, 2862}},
        {"only the offset is corrected, not area or origin: trunc(2862.34 + 283 + 141)", 720,
         {{0.0, 10.0, 1000.0, -1.0}, {0.0, 5.0}, CORNER, CORNER}, OFF, 1.01, {0.0, 100.0}, {1000, 500}, {0, 3286}},
        {"terminal feed scales the offset alike: 2862 - 500", 720,
         {{0.0, 0.0, 1000.0, -1.0}, {0.0, 0.0}, CORNER, TERMINAL}, OFF, 1.01, {0.0, 100.0}, {1000, 500}, {0, 2362}},
        {"centre feed scales the offset alike: 2862 - 250", 720,
         {{0.0, 0.0, 1000.0, -1.0}, {0.0, 0.0}, CORNER, CENTER}, OFF, 1.01, {0.0, 100.0}, {1000, 500}, {0, 2612}},
        {"feed origin -1 is no centring marker", 254,
         {{0.0, 0.0, 1000.0, -1.0}, {0.0, -1.0}, CORNER, CENTER}, OFF, 0.0, {0.0, 10.0}, {1000, 500}, {0, -151}},
    };
    // Where -1 is no centring marker, it enters the sum as -1 dot and not as -10 dots for a
    // millimetre: 200 + 50 - 1 gives 249, and along the feed 100 - 1 - 250 gives -151. On the
    // verso, D is the duplex width, 10000 dots for 352.7778 mm, and (10000 - 1984) / 2 gives the
    // 4008. For 35.34 mm it is 1001 dots, and -983 / 2 is cut to -491, where rounding down would
    // give -492.
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Job job{QStringLiteral("J1")};
        job.offset = c.offsetMm;
        job.edited = c.edited;
        // Each row needs its own location, since the bound is kept from the first query and a
        // reused object would answer with the previous row's position.
        auto location = pages(job, c.area, c.ratio, c.duplex);
        ASSERT_TRUE(location);
        EXPECT_EQ(QPoint(location->queryBoundX(c.dpi, c.dpi), location->queryBoundY(c.dpi, c.dpi)), c.expected);
        // Policy, duplex and feed correction move the piece but never resize it: the bound keeps
        // the edited size in dots.
        EXPECT_EQ(QSize(location->queryBoundScan(c.dpi, c.dpi), location->queryBoundFeed(c.dpi, c.dpi)), c.edited);
    }
}

TEST_F(AbLocationTest, BoundIsComputedOnceAtTheFirstQueriedResolutions)
{
    Job job{QStringLiteral("J1")};
    job.offset = {10.0, 20.0};
    auto location = pages(job);
    ASSERT_TRUE(location);
    // This first query fixes the whole bound, x included, although only y is asked for: 20 mm at
    // 254 dpi are 200 dots.
    EXPECT_EQ(location->queryBoundY(254, 254), 200);
    EXPECT_EQ(location->queryBoundX(720, 720), 100);   // 283 at 720 dpi, were it computed anew
    // Computed anew, 20 mm would be 566 dots at 720 dpi or 283 at 360. A caller that needs another
    // resolution must create another location.
    EXPECT_EQ(location->queryBoundY(720, 360), 200);
}

TEST_F(AbLocationTest, ClipTakesTheDuplexAcrossAndTheCorrectedAreaAlong)
{
    // The two areas differ in x and width, so the result shows which one was used. The duplex
    // height of -1 must not reach the clip, whose feed stays at 4000.
    const Area area{{20.0, 30.0, 600.0, 400.0}, {0.0, 0.0}, CORNER, CORNER, {5.0, 0.0, 900.0, -1.0}};
    // Here the ratio does scale the area, unlike in the placement of a piece: 300 becomes 297 and
    // 4000 becomes 3960 at 0.99. A feed of -1 means open and is passed through unscaled, as a
    // scaled value would no longer be recognised as the marker.
    struct {
        const char* name;
        qint32 duplex;
        double ratio;
        Area area;
        qint32 x, scan, y, feed;
    } cases[] = {
        {"plain", OFF, 0.0, area, 200, 6000, 300, 4000},
        {"duplex across, the print area along", VERSO, 0.0, area, 50, 9000, 300, 4000},
        {"corrected along", OFF, 0.99, area, 200, 6000, 297, 3960},
        {"an open roll stays open under a ratio below 1", OFF, 0.99,
         {{20.0, 30.0, 600.0, -1.0}, {0.0, 0.0}, CORNER, CORNER}, 200, 6000, 297, -1},
        {"and under a ratio above 1", OFF, 1.5, {{20.0, 30.0, 600.0, -1.0}, {0.0, 0.0}, CORNER, CORNER}, 200, 6000,
         450, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto location = pages(Job{QStringLiteral("J1")}, c.area, c.ratio, c.duplex);
        ASSERT_TRUE(location);
        EXPECT_EQ(location->queryClipX(DPI), c.x);
        EXPECT_EQ(location->queryClipScan(DPI), c.scan);
        EXPECT_EQ(location->queryClipY(DPI), c.y);
        EXPECT_EQ(location->queryClipFeed(DPI), c.feed);
    }
}

TEST_F(AbLocationTest, WorkFolderIsTheLayoutsOwn)
{
    auto dir = layout({Job{QStringLiteral("J1")}});
    auto location = dir->createLocationPages();
    ASSERT_TRUE(location);
    // The path is built from the layout's folder and not from that of the job.
    EXPECT_EQ(location->queryLayoutWorkDir(), dir->getDir() + QStringLiteral("/wrk"));
}

namespace {

// The inputs come from four places: the printer model, the print document, the job's edit document
// and its rip document. An inkset of 0 means that no special ink set is chosen.
struct FlagCase {
    const char* name;
    bool composing;
    qint32 inkset;
    bool overPrint;       // the print document's "specialColorOverPrint"
    bool editSpecial;     // the edit document's "specialColorComposition"
    bool editClear;       // the edit document's "clearComposition"
    QList<std::tuple<qint32, qint32, bool>> plates;   // page, ink, printed
    // Expected answers as 0 or 1. The third looks at plates on any page, the fourth at page 1
    // alone.
    qint32 over, clear, clearPlate, firstPageClearPlate;
};

} // namespace

// Over print is on when either the print document or the job's edit document asks for it. Clear
// print is on through the edit document or through a clear plate, but the edit setting alone
// leaves the plate answers at 0. A plate counts only if it is printed, its ink is CLEAR or CLEAR2
// and the chosen set holds that ink. A model without composition overrides all of this.
TEST_F(AbLocationTest, CompositionFlagsAndClearPlatesFollowModelInksetEditAndPlates)
{
    using rip::InkLiteral;
    const FlagCase cases[] = {
        {"a model without composition answers 0 to everything", false, CLEAR_SET, true, true, true,
         {{1, InkLiteral::CLEAR, true}}, 0, 0, 0, 0},
        {"over print of the print document", true, CLEAR_SET, true, false, false, {}, 1, 0, 0, 0},
        {"special-colour composition of the job", true, CLEAR_SET, false, true, false, {}, 1, 0, 0, 0},
        {"clear composition of the job", true, CLEAR_SET, false, false, true, {}, 0, 1, 0, 0},
        {"a printed CLEAR plate on page 1", true, CLEAR_SET, false, false, false, {{1, InkLiteral::CLEAR, true}}, 0,
         1, 1, 1},
        {"a printed CLEAR2 plate on page 2 only", true, CLEAR_SET, false, false, false,
         {{1, InkLiteral::CLEAR2, false}, {2, InkLiteral::CLEAR2, true}}, 0, 1, 1, 0},
        {"an unprinted clear plate", true, CLEAR_SET, false, false, false, {{1, InkLiteral::CLEAR, false}}, 0, 0, 0, 0},
        {"another special ink never counts", true, CLEAR_SET, false, false, false, {{1, WHITE, true}}, 0, 0, 0, 0},
        {"a clear plate of an ink the set does not hold", true, WHITE_SET, false, false, false,
         {{1, InkLiteral::CLEAR, true}}, 0, 0, 0, 0},
        {"no special ink set", true, 0, false, false, false, {{1, InkLiteral::CLEAR, true}}, 0, 0, 0, 0},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for every row, because the first row turns composition off and the later ones
        // need it on.
        setComposition(c.composing);
        Job job{QStringLiteral("J1")};
        // Two pages are needed for the row whose printed CLEAR2 plate is on page 2 only: the job
        // then has a clear plate while page 1 has none.
        job.pages = {1, 2};
        job.edit = [&](rip::XmlEdit& e) {
            e.setSpecialColorComposition(c.editSpecial);
            e.setClearComposition(c.editClear);
        };
        job.rip = [&](rip::XmlRip& r) {
            for (const auto& [page, ink, printed] : c.plates) r.notifyPrintPlate(page, ink, printed);
        };
        auto dir = layout({job}, {}, [&](rip::XmlPrint& p) {
            p.setSpecialColorset(c.inkset);
            p.setSpecialColorOverPrint(c.overPrint);
        });
        auto location = dir->createLocationPages();
        ASSERT_TRUE(location);
        EXPECT_EQ(location->queryOverPrint(), c.over);
        EXPECT_EQ(location->queryClearPrint(), c.clear);
        EXPECT_EQ(location->queryClearPlate(), c.clearPlate);
        EXPECT_EQ(location->queryPageClearPlate(1), c.firstPageClearPlate);
    }
}

TEST_F(AbLocationTest, FlagQueriesFollowLaterChangesOfTheDocuments)
{
    // Unlike the bound, the flags are worked out at each query. The layout is kept here so that
    // its print document can be changed after the location exists.
    auto dir = layout({Job{QStringLiteral("J1")}}, {}, [](rip::XmlPrint& p) { p.setSpecialColorset(CLEAR_SET); });
    auto location = dir->createLocationPages();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->queryClearPrint(), 0);
    // The plate reaches the location without rebuilding it, so the location has to refer to this
    // same rip document and not to a snapshot.
    ripOf(QStringLiteral("J1"))->notifyPrintPlate(1, rip::InkLiteral::CLEAR, true);
    EXPECT_EQ(location->queryClearPrint(), 1);
    dir->getPrintParam()->setSpecialColorOverPrint(true);
    EXPECT_EQ(location->queryOverPrint(), 1);
    // The plate and the over print setting are both still in place; turning composition off is
    // enough to bring each answer back to 0.
    setComposition(false);
    EXPECT_EQ(location->queryOverPrint(), 0);
    EXPECT_EQ(location->queryClearPrint(), 0);
}
