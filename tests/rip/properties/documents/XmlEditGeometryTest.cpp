/*
 * Checks the geometry that XmlEdit derives from its stored millimetres: trims, edges, scale,
 * panels and tiles. The setters take millimetres, while the query calls given a resolution answer
 * in whole dots, mm * dpi / 25.4 with the fraction cut off; 254 dpi is used often because it makes
 * ten dots a millimetre. One test maps trims between the output and the source image, and the tile
 * tests share a prepared grid whose rectangles, overlaps and corners turn with each tile's
 * rotation. Expected values are written out by hand, so a change of rounding or of the side order
 * shows up here.
 */
#include "EditTestSupport.h"

#include <cmath>
#include <limits>
#include <stdexcept>

using cmn::DimDouble;
using cmn::RectDouble;
using rip::XmlEdit;

namespace {

// Sides in the order top, left, bottom, right.
enum Side { T, L, B, R };

// Lets the loops below address a trim by its side number. R leaves the switch and is answered by
// the last return, so every path returns a value.
XmlEdit::OptDouble trimOf(const XmlEdit& e, Side s)
{
    switch (s) {
    case T: return e.getTrimTop();
    case L: return e.getTrimLeft();
    case B: return e.getTrimBottom();
    case R: break;
    }
    return e.getTrimRight();
}

} // namespace

using XmlEditGeometryTest = EditTest;

// Works on one document whose settings build up step by step, so the order of the setters matters:
// later expectations include the values set earlier.
TEST_F(XmlEditGeometryTest, ScaleTrimAndEdgeCallbacks)
{
    auto e = newEdit();
    EXPECT_EQ(e->queryTriming(), 0);
    EXPECT_EQ(e->queryEdgeExtending(), 0);
    EXPECT_EQ(e->queryScaleScanRatio(), 100.0);
    EXPECT_EQ(e->queryScaleFeedRatio(), 100.0);
    EXPECT_EQ(e->queryTrimRight(254), 0);

    // The image is 100 mm in scan and 50 mm in feed direction, which gives 1000 and 500 dots at
    // 254 dpi.
    e->setScale(shared(DimDouble(100.0, 50.0)));
    EXPECT_EQ(e->queryTrimLeft(254), 1000);   // the whole width while nothing is trimmed
    EXPECT_EQ(e->queryTrimTop(254), 500);
    e->setTrimLeft(10.0);
    e->setTrimRight(5.0);
    e->setTrimTop(4.0);
    e->setTrimBottom(1.0);
    // The left and top answers are positions measured from the opposite side: (100 - 10) * 10 =
    // 900 and (50 - 4) * 10 = 460. Right and bottom are the plain trims, 5 mm and 1 mm, as 50 and
    // 10 dots.
    EXPECT_EQ(e->queryTrimLeft(254), 900);    // from the right side
    EXPECT_EQ(e->queryTrimRight(254), 50);
    EXPECT_EQ(e->queryTrimTop(254), 460);     // from the bottom side
    EXPECT_EQ(e->queryTrimBottom(254), 10);
    EXPECT_EQ(e->queryScaleScan(254), 1000);
    // 50 * 720 / 25.4 is 1417.3, cut to 1417.
    EXPECT_EQ(e->queryScaleFeed(720), 1417);
    // Both trims of a direction come off the size: 100 - 10 - 5 = 85 and 50 - 4 - 1 = 45.
    EXPECT_DOUBLE_EQ(e->calcTrimedScanMm(), 85.0);
    EXPECT_DOUBLE_EQ(e->calcTrimedFeedMm(), 45.0);
    e->setEdgeLeft(2.0);
    e->setEdgeRight(3.0);
    e->setEdgeBottom(0.5);
    // Edges are added to the trimmed size, not to the full one: 85 + 2 + 3 = 90 and 45 + 0.5 =
    // 45.5.
    EXPECT_DOUBLE_EQ(e->calcExtendedScanMm(), 90.0);
    EXPECT_DOUBLE_EQ(e->calcExtendedFeedMm(), 45.5);
    EXPECT_EQ(e->queryEdgeLeft(254), 20);
    EXPECT_EQ(e->queryEdgeBottom(254), 5);
    EXPECT_EQ(e->queryEdgeExtending(), 1);
    EXPECT_EQ(e->queryTriming(), 1);

    // Dots are truncated: 2.539999 mm at 100 dpi is 9.99999 dots.
    e->setTrimRight(2.539999);
    EXPECT_EQ(e->queryTrimRight(100), 9);

    struct Case { double trim; qint32 triming; };
    // The switch follows a plain comparison with zero: -0.0 equals zero and leaves it off, NaN
    // differs from everything and turns it on, and 1e-9 counts although it is far less than a dot.
    for (const Case c : {Case{-0.0, 0}, Case{std::numeric_limits<double>::quiet_NaN(), 1}, Case{1e-9, 1}}) {
        auto f = newEdit();
        f->setTrimBottom(c.trim);
        EXPECT_EQ(f->queryTriming(), c.triming) << c.trim;
        f->setEdgeTop(c.trim);
        EXPECT_EQ(f->queryEdgeExtending(), c.triming) << c.trim;
    }

    e->setRotate(180);
    e->setMirror(true);
    e->setReverse(true);
    EXPECT_EQ(e->queryRotate(), 180);
    EXPECT_EQ(e->queryMirror(), 1);
    EXPECT_EQ(e->queryReverse(), 1);
    EXPECT_EQ(e->queryScaling(), 0);
}

// Trims are stored for the output, after rotation, mirroring and scaling. A source trim is found
// by picking the output side that the source side lands on and dividing by that side's scale
// factor; the setters go the other way and multiply.
TEST_F(XmlEditGeometryTest, SourceImageTrimsOverRotationMirrorAndSide)
{
    // The output side that each source side (top, left, bottom, right) ends up on.
    struct Case { qint32 rotate; bool mirror; Side out[4]; };
    const Case cases[] = {
        {0, false, {T, L, B, R}},   {0, true, {T, R, B, L}},
        {90, false, {L, B, R, T}},  {90, true, {L, T, R, B}},
        {180, false, {B, R, T, L}}, {180, true, {B, L, T, R}},
        {270, false, {R, T, L, B}}, {270, true, {R, B, L, T}},
    };
    // Output trims: top 1, left 2, bottom 3, right 4; scan factor 2 (200 %), feed factor 0.5.
    const double trims[4] = {1.0, 2.0, 3.0, 4.0};
    // Indexed by output side: top and bottom lie along the feed direction, left and right along
    // the scan direction. Example for 90 degrees unmirrored: source top lands on output left, so
    // its trim reads 2 / 2 = 1, and setting it to 6 stores 6 * 2 = 12 there.
    const double factor[4] = {0.5, 2.0, 0.5, 2.0};
    for (const Case& c : cases) {
        for (int source = T; source <= R; ++source) {
            SCOPED_TRACE(testing::Message() << c.rotate << (c.mirror ? " mirrored" : "") << " source side " << source);
            // A new document for each source side, because the setter further down changes one of
            // the four trims.
            auto e = newEdit();
            e->setRotate(c.rotate);
            e->setMirror(c.mirror);
            e->setScaleRatio(shared(DimDouble(200.0, 50.0)));
            e->setTrimTop(trims[T]);
            e->setTrimLeft(trims[L]);
            e->setTrimBottom(trims[B]);
            e->setTrimRight(trims[R]);
            const Side out = c.out[source];
            const double got[4] = {e->getOrgTrimTop(), e->getOrgTrimLeft(), e->getOrgTrimBottom(), e->getOrgTrimRight()};
            EXPECT_DOUBLE_EQ(got[source], trims[out] / factor[out]);

            // The setter of that source side writes that output side only.
            switch (source) {
            case T: e->setOrgImageTrimTop(6.0); break;
            case L: e->setOrgImageTrimLeft(6.0); break;
            case B: e->setOrgImageTrimBottom(6.0); break;
            default: e->setOrgImageTrimRight(6.0); break;
            }
            // Looks at all four output sides, so that a setter that also touches a neighbouring
            // side is noticed.
            for (int side = T; side <= R; ++side)
                EXPECT_DOUBLE_EQ(*trimOf(*e, Side(side)), side == out ? 6.0 * factor[out] : trims[side]) << side;
        }
    }

    // Another rotation: no source trims, and the setters change nothing.
    auto e = newEdit();
    // With 45 degrees no source side matches an output side, so the getters answer 0 even though
    // the left trim is 3.
    e->setRotate(45);
    e->setTrimLeft(3.0);
    EXPECT_EQ(e->getOrgTrimLeft(), 0.0);
    EXPECT_EQ(e->getOrgTrimRight(), 0.0);
    e->setOrgImageTrimTop(5.0);
    e->setOrgImageTrimLeft(5.0);
    EXPECT_EQ(e->getTrimTop(), 0.0);
    EXPECT_EQ(e->getTrimLeft(), 3.0);
}

// Reads the defaults first, then sets values and compares the engine's answers, and finally resets
// the paneling part alone.
TEST_F(XmlEditGeometryTest, CopiesPagesPanelsAndMarks)
{
    auto e = newEdit();
    EXPECT_EQ(e->queryDuplicate(), 1);
    EXPECT_EQ(e->queryDuplicateScanCount(), 1);
    EXPECT_EQ(e->queryPaneling(), 0);
    EXPECT_EQ(e->queryPanelOffsetChild(), 1);
    EXPECT_EQ(e->queryPanelOffsetMother(), 2);
    EXPECT_EQ(e->queryRegisterMarkShape(), 0);
    EXPECT_EQ(e->queryRegisterMarkSizeScan(254), 40);
    EXPECT_EQ(e->queryRegisterMarkLineWidthFeed(254), 3);

    e->setDuplicateCount(5);
    e->setDuplicateNest(true);
    e->setDuplicatePitchFeed(12.7);
    e->setPageMarginScan(2.54);
    e->setPanelType(XmlEdit::IDX_PANEL_SEAL);
    e->setSealCounts(24);
    e->setSealScanCounts(6);
    e->setSealReferenceLine(true);
    e->setSealMarginFeed(1.27);
    e->setPanelOffsetMother(3);
    e->setPanelScanSize(1000.0);
    EXPECT_EQ(e->queryDuplicate(), 5);
    EXPECT_EQ(e->queryDuplicateNest(), 1);
    // Millimetres to dots: 12.7 mm at 100 dpi is 50 and 2.54 mm at 360 dpi is 36. Further down,
    // 1.27 mm at 720 dpi is 36, and 1000 mm at 25 dpi is 984.25, cut to 984.
    EXPECT_EQ(e->queryDuplicatePitchFeed(100), 50);
    EXPECT_EQ(e->queryPageMarginScan(360), 36);
    EXPECT_EQ(e->queryPaneling(), 4);   // the pattern code, not a switch
    EXPECT_EQ(e->querySealCounts(), 24);
    EXPECT_EQ(e->querySealScanCounts(), 6);
    EXPECT_EQ(e->querySealReferenceLine(), 1);
    EXPECT_EQ(e->querySealMarginFeed(720), 36);
    EXPECT_EQ(e->queryPanelScanSize(25), 984);

    // Puts back the defaults seen at the top, such as the mother offset 2, and must leave the copy
    // count and the page margin alone.
    e->initPaneling();
    EXPECT_EQ(e->getPanelType(), 0);
    EXPECT_EQ(e->getSealCounts(), 1);
    EXPECT_EQ(e->getSealReferenceLine(), false);
    EXPECT_EQ(e->getPanelOffsetMother(), 2);
    EXPECT_EQ(e->getPanelScanSize(), 0.0);
    EXPECT_EQ(e->getDuplicateCount(), 5);   // not a paneling property
    EXPECT_EQ(e->getPageMarginScan(), 2.54);
}

// Gives the tile tests a common starting document; grid() builds a new one at each call, so a test
// may change it freely.
class XmlEditTileTest : public EditTest {
protected:
    // A 3 x 2 grid in a 600 x 400 mm image: work area (10, 20, 580, 360), columns 300, 200 and
    // 80 mm from the right, rows 160 and 200 mm from the bottom, every tile turned by its own
    // rotation, every overlap switch on.
    std::shared_ptr<XmlEdit> grid()
    {
        auto e = newEdit();
        e->setTiling(true);
        e->setScale(shared(DimDouble(600.0, 400.0)));
        e->setTileScanDivision(3);
        e->setTileFeedDivision(2);
        // The entries are the widths of the columns, not their coordinates. They add up to the
        // work area's width, 300 + 200 + 80 = 580, as the rows add up to its height, 160 + 200 =
        // 360.
        auto columns = shared(XmlEdit::DoubleArray(XmlEdit::MAX_TILE_DIV));
        (*columns)[0] = 300.0;
        (*columns)[1] = 200.0;
        (*columns)[2] = 80.0;
        auto rows = shared(XmlEdit::DoubleArray(XmlEdit::MAX_TILE_DIV));
        (*rows)[0] = 160.0;
        (*rows)[1] = 200.0;
        e->setTileScanPositions(columns);
        e->setTileFeedPositions(rows);
        e->setTileWorkSize(shared(RectDouble(10.0, 20.0, 580.0, 360.0)));
        // The table needs an entry for every tile of the 3 x 2 grid, since the calls without an
        // explicit rotation look it up here.
        e->setTileRotates(shared(XmlEdit::TileRotateTable{{0, 90}, {180, 270}, {90, 0}}));   // [column][row]
        e->setTileOverlap(5.0);
        e->setTileOverlapTop(true);
        e->setTileOverlapLeft(true);
        e->setTileOverlapBottom(true);
        e->setTileOverlapRight(true);
        // Four different corner values, so that a mix-up between feed and scan or between in and
        // out changes a result.
        e->setTileCornerFeedIn(5.0);
        e->setTileCornerScanIn(7.0);
        e->setTileCornerFeedOut(2.0);
        e->setTileCornerScanOut(3.0);
        e->setTileEdgeTop(4.0);
        e->setTileEdgeBottom(6.0);
        return e;
    }
};

// A tile is first placed in the unturned 600 x 400 image and then turned with it. Column 0, row 1
// starts as (10, 180, 300, 200); at 90 degrees x becomes the old y, 180, and y becomes 600 - 10 -
// 300 = 290, with width and height swapped. Overlaps exist only towards a neighbouring tile and
// turn along: at 90 degrees left goes to the bottom and bottom to the right. At 90 and 270 the
// feed and scan corners change places.
TEST_F(XmlEditTileTest, RectangleRotationCornersAndOverlapsOfEachTile)
{
    struct Case {
        qint32 column, row;
        RectDouble rect;                  // after the tile's own rotation, mm
        bool top, left, bottom, right;    // overlaps of the turned tile
        double feedIn, feedOut, scanIn, scanOut;
    };
    const Case cases[] = {
        {0, 0, RectDouble(10, 20, 300, 160), true, true, false, false, 5, 2, 7, 3},      // 0
        {0, 1, RectDouble(180, 290, 200, 300), false, false, true, true, 7, 3, 5, 2},    // 90
        {1, 0, RectDouble(90, 220, 200, 160), false, true, true, true, 5, 2, 7, 3},      // 180
        {1, 1, RectDouble(20, 310, 200, 200), true, true, true, false, 7, 3, 5, 2},      // 270
        {2, 0, RectDouble(20, 10, 160, 80), true, true, false, false, 7, 3, 5, 2},       // 90
        {2, 1, RectDouble(510, 180, 80, 200), false, false, true, true, 5, 2, 7, 3},     // 0
    };
    auto e = grid();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
        // The QPoint forms count columns and rows from 1, the integer forms from 0. The checks
        // below alternate between the two forms.
        const QPoint tile(c.column + 1, c.row + 1);
        EXPECT_EQ(e->getRotatedTileRect(c.column, c.row), c.rect);
        EXPECT_EQ(e->getRotatedTileRect(tile), c.rect);
        EXPECT_EQ(e->getTileRotatedOverlapTop(c.column, c.row), c.top);
        EXPECT_EQ(e->getTileRotatedOverlapLeft(tile), c.left);
        EXPECT_EQ(e->getTileRotatedOverlapBottom(c.column, c.row), c.bottom);
        EXPECT_EQ(e->getTileRotatedOverlapRight(tile), c.right);
        EXPECT_EQ(e->getTileRotatedCornerFeedIn(c.column, c.row), c.feedIn);
        EXPECT_EQ(e->getTileRotatedCornerFeedOut(tile), c.feedOut);
        EXPECT_EQ(e->getTileRotatedCornerScanIn(c.column, c.row), c.scanIn);
        EXPECT_EQ(e->getTileRotatedCornerScanOut(tile), c.scanOut);
        // The engine's forms, in dots at 254 dpi (ten a mm).
        EXPECT_EQ(e->queryTileScanPosition(c.column, c.row, 254), qint32(c.rect.getX() * 10));
        EXPECT_EQ(e->queryTileFeedPosition(c.column, c.row, 254), qint32(c.rect.getY() * 10));
        EXPECT_EQ(e->queryTileScanSize(c.column, c.row, 254), qint32(c.rect.getWidth() * 10));
        EXPECT_EQ(e->queryTileFeedSize(c.column, c.row, 254), qint32(c.rect.getHeight() * 10));
        EXPECT_EQ(e->queryTileOverlapTop(c.column, c.row), c.top ? 1 : 0);
        EXPECT_EQ(e->queryTileOverlapLeft(c.column, c.row), c.left ? 1 : 0);
        EXPECT_EQ(e->queryTileOverlapBottom(c.column, c.row), c.bottom ? 1 : 0);
        EXPECT_EQ(e->queryTileOverlapRight(c.column, c.row), c.right ? 1 : 0);
        EXPECT_EQ(e->queryTileCornerFeedIn(c.column, c.row, 254), qint32(c.feedIn * 10));
        EXPECT_EQ(e->queryTileCornerScanOut(c.column, c.row, 254), qint32(c.scanOut * 10));
    }
    EXPECT_EQ(e->queryTileOverlapScan(254), 50);
    EXPECT_EQ(e->queryTileOverlapFeed(720), 141);
    EXPECT_EQ(e->queryTiling(), 1);
    EXPECT_EQ(e->queryTileScanDivision(), 3);
    EXPECT_EQ(e->queryTileFeedDivision(), 2);

    // The work area turned with the image, and the image's own size after a tile's rotation.
    EXPECT_EQ(e->getRotatedTileWorkRect(0), RectDouble(10, 20, 580, 360));
    // Tile (0, 1) is turned by 90, so x is the old y, 20, and y is 600 - 10 - 580 = 10. The area
    // is centred in the image, which is why 270 degrees gives the same rectangle.
    EXPECT_EQ(e->getRotatedTileWorkRect(0, 1), RectDouble(20, 10, 360, 580));
    EXPECT_EQ(e->getRotatedTileWorkRect(QPoint(2, 1)), RectDouble(10, 20, 580, 360));
    EXPECT_EQ(e->getRotatedTileWorkRect(270), RectDouble(20, 10, 360, 580));
    // The 600 x 400 image lies on its side for a tile turned by 90, hence 4000 by 6000 dots; a
    // tile turned by 180 keeps the 6000.
    EXPECT_EQ(e->queryTileRotatedScaleScan(0, 1, 254), 4000);
    EXPECT_EQ(e->queryTileRotatedScaleFeed(0, 1, 254), 6000);
    EXPECT_EQ(e->queryTileRotatedScaleScan(1, 0, 254), 6000);

    // The forms with the rotation itself.
    EXPECT_EQ(e->getRotatedTileRect(0, 0, 180), RectDouble(290, 220, 300, 160));
    EXPECT_EQ(e->getTileRotatedCornerScanIn(90), 5.0);
    EXPECT_FALSE(e->getTileRotatedOverlapTop(0, 0, 45));   // no side of an odd rotation overlaps
    // An angle that is no quarter turn gives position 0, 0 but still the swapped size.
    EXPECT_EQ(e->getRotatedTileRect(0, 0, 45), RectDouble(0, 0, 160, 300));
}

TEST_F(XmlEditTileTest, RotationsEdgesAndTheTwoColumnExample)
{
    auto e = grid();
    e->setRotate(180);
    // Tile and image rotation are added and brought back below a full turn: 270 + 180 = 450, which
    // leaves 90.
    EXPECT_EQ(e->queryTileRotate(1, 1), 270);
    EXPECT_EQ(e->queryTileFinalRotate(1, 1), 90);    // 270 + 180
    EXPECT_EQ(e->queryTileFinalRotate(0, 0), 180);
    e->setRotate(0);
    (*e->getTileRotates())[0][0] = -90;              // the remainder keeps the sign of the sum
    EXPECT_EQ(e->queryTileFinalRotate(0, 0), -90);

    // Tile edges: the bottom edge for row 0, the top edge for the top row; nothing in between.
    EXPECT_EQ(e->queryTileEdgeBottom(0, 254), 60);
    EXPECT_EQ(e->queryTileEdgeBottom(1, 254), 0);
    EXPECT_EQ(e->queryTileEdgeTop(1, 254), 40);
    EXPECT_EQ(e->queryTileEdgeTop(0, 254), 0);
    e->setTileFeedDivision(1);                       // one row gets both
    EXPECT_EQ(e->queryTileEdgeTop(0, 254), 40);
    EXPECT_EQ(e->queryTileEdgeBottom(0, 254), 60);

    // Two columns of 300 and 200 mm from x 10 in a 600 mm wide image.
    auto two = newEdit();
    two->setScale(shared(DimDouble(600.0, 100.0)));
    two->setTileScanPositions(shared(XmlEdit::DoubleArray{300.0, 200.0}));
    two->setTileFeedPositions(shared(XmlEdit::DoubleArray{100.0}));
    two->setTileWorkSize(shared(RectDouble(10.0, 0.0, 500.0, 100.0)));
    // Column 1 starts where column 0 ends, 10 + 300 = 310. Turned by 180 it is measured from the
    // other side: 600 - 310 - 200 = 90. The rotation is passed in, so no rotation table is set.
    EXPECT_EQ(two->getRotatedTileRect(1, 0, 0), RectDouble(310, 0, 200, 100));
    EXPECT_EQ(two->getRotatedTileRect(1, 0, 180).getX(), 90.0);

    // Only the left overlap on a 3 x 2 grid without rotations: the left column has none.
    auto left = grid();
    // With the other three switches off, a true answer can come from the left overlap alone.
    left->setTileOverlapTop(false);
    left->setTileOverlapBottom(false);
    left->setTileOverlapRight(false);
    left->setTileRotates(shared(XmlEdit::TileRotateTable{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(left->getTileRotatedOverlapLeft(0, 0));
    EXPECT_TRUE(left->getTileRotatedOverlapLeft(1, 1));
    EXPECT_FALSE(left->getTileRotatedOverlapLeft(2, 0));
    EXPECT_TRUE(left->getTileRotatedOverlapTop(1, 0, 270));   // the left side, turned to the top
    EXPECT_FALSE(left->getTileRotatedOverlapTop(2, 0, 270));
}

// Which exception is thrown depends on what is missing: an index outside the rotation table gives
// std::out_of_range, a missing table std::logic_error. The former derives from the latter, so a
// check for logic_error would accept both.
TEST_F(XmlEditTileTest, TilesOutsideTheGridOrWithoutARotationTableAreRefused)
{
    auto e = grid();
    EXPECT_THROW(e->getRotatedTileRect(3, 0), std::out_of_range);
    // Points count from 1, so column 0 of a point lies before the first tile.
    EXPECT_THROW(e->getRotatedTileRect(QPoint(0, 1)), std::out_of_range);
    EXPECT_THROW(e->queryTileRotate(0, 2), std::out_of_range);
    EXPECT_THROW(e->getRotatedTileRect(3, 0, 0), std::logic_error);   // beyond the sizes: no size
    e->setTileRotates(nullptr);
    EXPECT_THROW(e->queryTileScanPosition(0, 0, 254), std::logic_error);
    EXPECT_THROW(e->getTileRotatedOverlapTop(QPoint(1, 1)), std::logic_error);
    EXPECT_EQ(e->getRotatedTileRect(0, 0, 0), RectDouble(10, 20, 300, 160));   // explicit rotation: no table needed
    // The corner forms with an explicit angle do without the table too: at 90 degrees feed-in
    // takes the scan-in value 7.
    EXPECT_EQ(e->getTileRotatedCornerFeedIn(90), 7.0);
}

TEST_F(XmlEditTileTest, InitTilingStartsAgainFromTheDefaults)
{
    auto e = grid();
    e->setTilePrintTile(shared(XmlEdit::TileList{QPoint(1, 1), QPoint(2, 1)}));
    e->setTileFreeLocation(true);
    // Set so that the end of the test can tell a reset of the tiling from a reset of the whole
    // document.
    e->setRotate(90);
    e->initTiling();
    EXPECT_EQ(e->getTiling(), false);
    EXPECT_EQ(e->getTileScanDivision(), 0);
    EXPECT_FALSE(e->getTilePrintTile());
    EXPECT_FALSE(e->getTileRotates());
    // The next line dereferences the pointer, so the test has to stop here if it is null. Unlike
    // the rotation table, the position arrays exist after the reset.
    ASSERT_TRUE(e->getTileScanPositions());
    EXPECT_EQ(*e->getTileScanPositions(), XmlEdit::DoubleArray(30));
    EXPECT_EQ(*e->getTileWorkSize(), RectDouble(0, 0, 0, 0));
    EXPECT_EQ(e->getTileOverlapTop(), false);
    EXPECT_EQ(e->getTileFreeLocation(), false);
    EXPECT_EQ(e->getTileEdgeBottom(), 0.0);
    EXPECT_EQ(e->getRotate(), 90);                    // not a tiling property
    EXPECT_EQ(*e->getScale(), DimDouble(600, 400));
    EXPECT_EQ(e->queryTiling(), 0);
}
