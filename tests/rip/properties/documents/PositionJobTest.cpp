/*
 * Checks the placement record of a job: its offset, z-order and tiles, and the conversion of the
 * offset into dots. A tile is reached by its number, a QPoint, or by its index in the order of
 * adding, and removing one moves the later indexes down. Copies have to be deep and equality has
 * to notice every field.
 */
#include "rip/properties/PositionJob.h"
#include "rip/properties/PositionTile.h"

#include <gtest/gtest.h>

#include <stdexcept>

using cmn::PtDouble;
using rip::PositionJob;
using rip::PositionTile;

TEST(PositionJobTest, NameOnlyPlacement)
{
    PositionJob p("J");
    EXPECT_EQ(*p.getOffset(), PtDouble(0, 0));
    EXPECT_EQ(p.getZOrder(), 0);
    EXPECT_EQ(p.queryTileCounts(), 0);
    EXPECT_EQ(p.queryOffsetScan(360), 0);

    // Absent fields do not make the queries fail: a missing offset counts as 0 dots and a tile
    // search finds nothing.
    PositionJob bare;   // decoder's constructor: every field absent
    EXPECT_TRUE(bare.getSubDir().isNull());
    EXPECT_FALSE(bare.getOffset());
    EXPECT_FALSE(bare.getZOrder());
    EXPECT_EQ(bare.queryOffsetFeed(720), 0);
    EXPECT_EQ(bare.getTileIndex(1, 1), -1);
}

TEST(PositionJobTest, OffsetInDots)
{
    struct Case { PtDouble offset; qint32 dpi, scan, feed; };
    // Dots are offset * dpi / 25.4, cut towards zero: 10 at 360 dpi is 141.73 and gives 141, -10
    // gives -141, and 0.0352 at 720 dpi is 0.998 and still gives 0.
    const Case cases[] = {
        {PtDouble(25.4, 50.8), 360, 360, 720},
        {PtDouble(10, -10), 360, 141, -141},
        {PtDouble(0.0352, 0), 720, 0, 0},
    };
    for (const Case& c : cases) {
        PositionJob p("J", c.offset, 0);
        EXPECT_EQ(p.queryOffsetScan(c.dpi), c.scan);
        EXPECT_EQ(p.queryOffsetFeed(c.dpi), c.feed);
    }
}

TEST(PositionJobTest, TileSearchRemoveAndErrors)
{
    PositionJob p("J");
    p.addTile(QPoint(2, 1));
    p.addTile(QPoint(1, 1), PtDouble(4, 5));
    EXPECT_EQ(p.getTileIndex(QPoint(1, 1)), 1);
    EXPECT_EQ(p.getTileIndex(1, 1), 1);
    EXPECT_EQ(p.getTileIndex(3, 3), -1);
    EXPECT_EQ(p.getTileNumber(0), QPoint(2, 1));
    EXPECT_EQ(*p.getPosition(QPoint(1, 1)).getOffset(), PtDouble(4, 5));
    // A search for an unknown tile answers -1, while removing or fetching one throws.
    EXPECT_THROW(p.removeTile(QPoint(3, 3)), std::out_of_range);
    EXPECT_THROW(p.getPosition(QPoint(3, 3)), std::out_of_range);
    EXPECT_THROW(p.getTileNumber(5), std::out_of_range);
    EXPECT_EQ(p.queryTileCounts(), 2);
    p.removeTile(QPoint(2, 1));
    EXPECT_EQ(p.getTileIndex(1, 1), 0);
    p.clearTile();
    EXPECT_EQ(p.queryTileCounts(), 0);
}

TEST(PositionJobTest, CloneEqualsAndIsIndependent)
{
    PositionJob p("J", PtDouble(1, 2), 3);
    p.addTile(QPoint(1, 1), PtDouble(7, 8));
    PositionJob c = p.clone();
    EXPECT_TRUE(c.equals(&p));
    c.getPosition(0).setOffset(PtDouble(0, 0));
    EXPECT_EQ(*p.getPosition(0).getOffset(), PtDouble(7, 8));
    EXPECT_FALSE(c.equals(&p));
    EXPECT_FALSE(p.equals(nullptr));

    // Each variant differs from base in just one field, so a comparison that skipped a field would
    // show up here.
    PositionJob base("J", PtDouble(1, 2), 3);
    PositionJob otherName("K", PtDouble(1, 2), 3);
    PositionJob otherOffset("J", PtDouble(1, 2.5), 3);
    PositionJob otherZ("J", PtDouble(1, 2), 4);
    PositionJob otherTiles("J", PtDouble(1, 2), 3);
    otherTiles.addTile(QPoint(1, 1));
    for (const PositionJob* o : {&otherName, &otherOffset, &otherZ, &otherTiles})
        EXPECT_FALSE(base.equals(o));

    PositionTile t(QPoint(2, 3), PtDouble(1, 1));
    PositionTile tc = t.clone();
    EXPECT_TRUE(tc.equals(&t));
    tc.setTileNumber(QPoint(3, 3));
    EXPECT_EQ(*t.getTileNumber(), QPoint(2, 3));
    EXPECT_FALSE(tc.equals(&t));
}
