// The composed-layout location (one rectangle per job) and the tile location.

#include "LocationTestSupport.h"

#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationTiles.h"

using namespace loctest;
using rip::XmlEdit;

// Checks two kinds of location: one that places several jobs in a composed layout and one that
// places the tiles of a single job. Both unite their parts into one bound, and a part's offset is
// then read relative to that bound, so the tests query the bound first. Two fixtures supply the
// input, one a pair of jobs and the other a two-tile job whose sizes come from both the edit
// document and the tile results. The tests also cover centring, file paths, clear plates, results
// written back to the tile documents, and answers for indexes that do not exist.
class LocationJobsTest : public LocationTest {
protected:
    // Two jobs at 0 and 100 mm across, the second 20 mm further along and taller.
    QList<Job> twoJobs()
    {
        Job a{QStringLiteral("J1")};
        Job b{QStringLiteral("J2"), {100.0, 20.0}, {800, 900}};
        b.rip = [](rip::XmlRip& r) { r.setBinaryFileBaseName(QStringLiteral("Out")); };
        return {a, b};
    }
};

TEST_F(LocationJobsTest, BoundUnitesTheJobsAndOffsetsAreRelativeToIt)
{
    auto location = layout(twoJobs())->createLocationJobs();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->queryJobCounts(), 2);
    // Offsets are a by-product of the bound query. Before one has run, J2's answer is 0 although
    // it lies 100 mm across.
    EXPECT_EQ(location->queryJobOffsetScan(DPI, 1), 0);   // before any bound query
    // At 720 dpi, 100 mm is 2834.6 dots and 20 mm is 566.9, both truncated. The bound therefore
    // reaches 2834 + 800 = 3634 across and 566 + 900 = 1466 along.
    EXPECT_EQ(QRect(location->queryBoundX(720, 720), location->queryBoundY(720, 720),
                    location->queryBoundScan(720, 720), location->queryBoundFeed(720, 720)),
              QRect(0, 0, 2834 + 800, 566 + 900));
    EXPECT_EQ(QPoint(location->queryJobOffsetScan(0, 0), location->queryJobOffsetFeed(0, 0)), QPoint(0, 0));
    // The resolution passed here is 0, yet the offsets are those of the 720 dpi bound: they were
    // kept from that query and not worked out again.
    EXPECT_EQ(QPoint(location->queryJobOffsetScan(0, 1), location->queryJobOffsetFeed(0, 1)), QPoint(2834, 566));
    EXPECT_EQ(location->queryJobOffsetScan(0, 2), 0);
}

TEST_F(LocationJobsTest, CentringMovesTheBoundAndKeepsTheRelativeOffsets)
{
    auto location = layout(twoJobs(), centring())->createLocationJobs();
    ASSERT_TRUE(location);
    // Centred on an origin of -1, every job starts at its own offset: 0 and 1000 dots.
    EXPECT_EQ(location->queryBoundScan(DPI, DPI), 1800);
    // The united width is 1000 + 800 = 1800, so half of it, 900, is taken from the area's middle
    // at 5000. J2's offset inside the bound stays 1000.
    EXPECT_EQ(location->queryBoundX(DPI, DPI), 5000 - 900);
    EXPECT_EQ(location->queryJobOffsetScan(DPI, 1), 1000);
}

TEST_F(LocationJobsTest, PerJobFilesAreThoseOfPageOneAndBadIndexesAnswerNothing)
{
    auto dir = layout(twoJobs());
    // Set on the layout document itself, before the location is created from it.
    dir->getLayoutParam()->getPosition(1).setZOrder(7);
    auto location = dir->createLocationJobs();
    ASSERT_TRUE(location);
    ASSERT_TRUE(location->getFirstJobDir());
    EXPECT_EQ(location->getFirstJobDir()->getSubDir(), QStringLiteral("J1"));
    const QString j2 = dirs[0]->getJobDir(QStringLiteral("J2"))->getDir();
    // J2's RIP hook renames the binary base to "Out". The cut file keeps its own base name, and
    // both end in the number of page 1.
    EXPECT_EQ(location->queryJobBinaryFilePath(1), j2 + QStringLiteral("/Out_001.bin"));
    EXPECT_EQ(location->queryJobCutFilePath(1), j2 + QStringLiteral("/Cut_001.bin"));
    EXPECT_EQ(QSize(location->queryJobEditedScanSize(1), location->queryJobEditedFeedSize(1)), QSize(800, 900));
    EXPECT_EQ(location->queryZOrder(1), 7);
    // The values just outside the valid indexes 0 and 1. Paths come back null and numbers 0.
    for (qint32 bad : {-1, 2}) {
        EXPECT_TRUE(location->queryJobBinaryFilePath(bad).isNull());
        EXPECT_EQ(location->queryJobBinaryFileSize(bad), 0);
        EXPECT_EQ(location->queryJobEditedScanSize(bad), 0);
        EXPECT_EQ(location->queryZOrder(bad), 0);
        EXPECT_EQ(location->queryJobClearPlate(bad), 0);
    }
    QStringList order;
    for (auto it = location->getJobDirIterator(); it.hasNext();) order.append(it.next()->getSubDir());
    EXPECT_EQ(order, (QStringList{"J1", "J2"}));
}

TEST_F(LocationJobsTest, CompositionWalksEveryJobsEditAndFirstPage)
{
    QList<Job> jobs = twoJobs();
    // This replaces the hook given by twoJobs, so J2 no longer has the base name "Out" in this
    // test.
    jobs[1].rip = [](rip::XmlRip& r) {
        r.notifyPrintPlate(1, rip::InkLiteral::CLEAR2, true);
        r.notifyPrintPlate(2, rip::InkLiteral::CLEAR, true);
    };
    jobs[1].edit = [](XmlEdit& e) { e.setSpecialColorComposition(true); };
    auto location = layout(jobs, {}, [](rip::XmlPrint& p) { p.setSpecialColorset(CLEAR_SET); })->createLocationJobs();
    ASSERT_TRUE(location);
    // J1 has neither composition nor clear plates. One job that has them is enough for the whole
    // layout to answer 1, while the per-job answers below stay separate.
    EXPECT_EQ(location->queryOverPrint(), 1);
    EXPECT_EQ(location->queryClearPrint(), 1);
    EXPECT_EQ(location->queryJobClearPlate(0), 0);
    EXPECT_EQ(location->queryJobClearPlate(1), 1);
}

TEST_F(LocationJobsTest, AMissingJobFolderMakesNoLocation)
{
    auto dir = layout(twoJobs());
    // One unusable job voids the whole location, even with J1 and J2 in order. The first bad name
    // leaves the job root, the second has no folder.
    dir->getLayoutParam()->addJob(QStringLiteral("../Elsewhere"));
    EXPECT_FALSE(dir->createLocationJobs());
    // Removed before the next name is added, so the second refusal can be put down to "NotThere"
    // alone.
    dir->getLayoutParam()->removeJob(QStringLiteral("../Elsewhere"));
    dir->getLayoutParam()->addJob(QStringLiteral("NotThere"));
    EXPECT_FALSE(dir->createLocationJobs());
}

// Tile sizes are given twice, in millimetres in the edit document and in dots in each tile's
// result document. For tile (2, 1) they differ on purpose: 600 x 400 mm would be 6000 x 4000 dots,
// but its result says 5000 x 3000. A test can thus tell which source an answer came from.
class LocationTilesTest : public LocationTest {
protected:
    // A job of two tiles side by side, each 600 x 400 mm in a 1200 x 400 mm image: tile (1, 1)
    // on the right at offset (0, 0) with 6000 x 4000 dots, tile (2, 1) at (500, 300) mm with
    // 5000 x 3000 dots.
    std::shared_ptr<rip::LayoutDir> tiled(const Area& area = {}, double ratio = 0.0)
    {
        Job job{QStringLiteral("J1")};
        job.edit = [](XmlEdit& e) {
            e.setTiling(true);
            e.setScale(shared(cmn::DimDouble(1200.0, 400.0)));
            e.setTileScanDivision(2);
            e.setTileFeedDivision(1);
            // The arrays have room for MAX_TILE_DIV entries. The filled ones must match the
            // divisions set above, two columns and one row, and add up to the 1200 x 400 mm image.
            auto columns = shared(XmlEdit::DoubleArray(XmlEdit::MAX_TILE_DIV));
            (*columns)[0] = 600.0;
            (*columns)[1] = 600.0;
            auto rows = shared(XmlEdit::DoubleArray(XmlEdit::MAX_TILE_DIV));
            (*rows)[0] = 400.0;
            e.setTileScanPositions(columns);
            e.setTileFeedPositions(rows);
            e.setTileWorkSize(shared(cmn::RectDouble(0.0, 0.0, 1200.0, 400.0)));
            e.setTileRotates(shared(XmlEdit::TileRotateTable{{0}, {0}}));
            e.setTileOverlap(5.0);
        };
        auto dir = layout({job}, area, [ratio](rip::XmlPrint& p) {
            // A ratio of 0.0 means no correction: the feature is switched off and the ratio is
            // left unset.
            p.setDistanceCorrection(ratio != 0.0);
            if (ratio != 0.0) p.setDistanceRatio(ratio);
        });
        rip::PositionJob& position = dir->getLayoutParam()->getPosition(0);
        // Tiles are keyed by column and row, counted from 1. The same pair must be used for the
        // result documents below.
        position.addTile(QPoint(1, 1), cmn::PtDouble(0.0, 0.0));
        position.addTile(QPoint(2, 1), cmn::PtDouble(500.0, 300.0));
        std::shared_ptr<rip::JobDir> folder = dirs[0]->getJobDir(QStringLiteral("J1"));
        folder->getTileInfo(1, 1)->notifyEditedScanSize(6000);
        folder->getTileInfo(1, 1)->notifyEditedFeedSize(4000);
        folder->getTileInfo(2, 1)->notifyEditedScanSize(5000);
        folder->getTileInfo(2, 1)->notifyEditedFeedSize(3000);
        return dir;
    }
    static QRect tileRect(rip::LocationTiles& l, qint32 c, qint32 r)
    {
        return QRect(l.queryTileBoundX(DPI, DPI, c, r), l.queryTileBoundY(DPI, DPI, c, r),
                     l.queryTileBoundScan(DPI, DPI, c, r), l.queryTileBoundFeed(DPI, DPI, c, r));
    }
};

TEST_F(LocationTilesTest, WholeBoundSpansTheTilesAndEachTileDropsItsFeedOffset)
{
    auto location = tiled()->createLocationTiles();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->queryTileCounts(), 2);
    EXPECT_EQ(location->queryTileScans(), (QList<qint32>{1, 2}));
    EXPECT_EQ(location->queryTileFeeds(), (QList<qint32>{1, 1}));
    // Across, tile (2, 1) ends at 5000 + 5000 = 10000, past the first tile's 6000. Along, it ends
    // at 3000 + 3000 = 6000, past 4000.
    EXPECT_EQ(QRect(location->queryBoundX(DPI, DPI), location->queryBoundY(DPI, DPI), location->queryBoundScan(DPI, DPI),
                    location->queryBoundFeed(DPI, DPI)),
              QRect(0, 0, 10000, 6000));
    EXPECT_EQ(QPoint(location->queryTileOffsetScan(0, 2, 1), location->queryTileOffsetFeed(0, 2, 1)), QPoint(5000, 3000));
    EXPECT_EQ(QPoint(location->queryTileOffsetScan(0, 1, 1), location->queryTileOffsetFeed(0, 1, 1)), QPoint(0, 0));
    // The tile keeps its 5000 dots across, but its y is 0 although its offset along is 3000: a
    // tile's own rectangle leaves the feed offset out.
    EXPECT_EQ(tileRect(*location, 2, 1), QRect(5000, 0, 5000, 3000));
    EXPECT_EQ(tileRect(*location, 1, 1), QRect(0, 0, 6000, 4000));
    // Column 3 does not exist, so all four values are 0.
    EXPECT_EQ(tileRect(*location, 3, 1), QRect(0, 0, 0, 0));
    EXPECT_EQ(location->queryTileOffsetScan(0, 3, 1), 0);
}

TEST_F(LocationTilesTest, EveryTileIsCentredOnItsOwnAndTheBoundAsOne)
{
    auto location = tiled(centring())->createLocationTiles();
    ASSERT_TRUE(location);
    // The whole bound is 10000 wide, so half of it brings x to 0.
    EXPECT_EQ(location->queryBoundX(DPI, DPI), 5000 - 5000);
    EXPECT_EQ(location->queryTileBoundX(DPI, DPI, 1, 1), 5000 - 3000);
    // Half of the tile's own 5000 width is subtracted, giving 2500. Its 500 mm offset is not added
    // when it is centred.
    EXPECT_EQ(location->queryTileBoundX(DPI, DPI, 2, 1), 5000 - 2500);
}

TEST_F(LocationTilesTest, TileResultsGoToTheTilesDocumentsAndPlatesToPageOne)
{
    auto dir = tiled();
    dir->getPrintParam()->setSpecialColorset(CLEAR_SET);
    auto location = dir->createLocationTiles();
    ASSERT_TRUE(location);
    std::shared_ptr<rip::JobDir> folder = dirs[0]->getJobDir(QStringLiteral("J1"));
    location->notifyTileBinaryFileSize(2, 1, 4321);
    location->notifyTileInkUsed(2, 1, 5, 66);
    // The call takes no page number. The plate is recorded under page 1 of the tile's document, as
    // checked below.
    location->notifyTilePrintPlate(2, 1, rip::InkLiteral::CLEAR, true);
    location->notifyTileBinaryFileSize(3, 1, 1);   // no such tile: recorded nowhere

    // Read back through the job folder, not the location, to show that the results reached the
    // tile's own document and left tile (1, 1) untouched.
    const std::shared_ptr<rip::XmlRip> tile = folder->getTileInfo(2, 1);
    EXPECT_EQ(tile->queryBinaryFileSize(), 4321);
    EXPECT_EQ(folder->getTileInfo(1, 1)->queryBinaryFileSize(), 0);
    EXPECT_EQ(tile->getInkUsed()->value(5), 66);
    ASSERT_TRUE(tile->getPagePrintPlate(1));
    EXPECT_TRUE(tile->getPagePrintPlate(1)->value(rip::InkLiteral::CLEAR));
    EXPECT_EQ(location->queryTileClearPlate(2, 1), 1);
    EXPECT_EQ(location->queryTileClearPlate(1, 1), 0);
    // One tile with a clear plate makes the whole location answer 1, although tile (1, 1) answers
    // 0.
    EXPECT_EQ(location->queryClearPrint(), 1);
    // Column comes first, then row, each padded to two digits.
    EXPECT_EQ(location->queryTileBinaryFilePath(2, 1), folder->getDir() + QStringLiteral("/Tile_02_01.bin"));
    EXPECT_EQ(location->queryTileCutFilePath(2, 1), folder->getDir() + QStringLiteral("/Tile_Cut_02_01.bin"));
    EXPECT_TRUE(location->queryTileCmykFilePath(3, 1).isNull());
}

TEST_F(LocationTilesTest, TileSizesFromTheEditDocumentCorrectedAlongButNotAsRipped)
{
    auto location = tiled({}, 1.5)->createLocationTiles();
    ASSERT_TRUE(location);
    const std::shared_ptr<XmlEdit> e = editOf(QStringLiteral("J1"));
    // The ripped queries take the resolution first and count tiles from 1, while the plain ones
    // take it last and count from 0. Ripped tile (1, 1) is therefore tile (0, 0) of the edit
    // document.
    EXPECT_EQ(location->queryTileRippedFeedSize(DPI, 1, 1), e->queryTileFeedSize(0, 0, DPI));
    // The corrected length is truncated to whole dots. The size across, checked below, is not
    // multiplied.
    EXPECT_EQ(location->queryTileFeedSize(0, 0, DPI), qint32(e->queryTileFeedSize(0, 0, DPI) * 1.5));
    EXPECT_EQ(location->queryTileRippedScanSize(DPI, 2, 1), e->queryTileScanSize(1, 0, DPI));
    EXPECT_EQ(location->queryTileScanSize(1, 0, DPI), e->queryTileScanSize(1, 0, DPI));
    EXPECT_EQ(location->queryTileOverlapScan(DPI), 50);
    // The 5 mm overlap is 50 dots at DPI, and the ratio of 1.5 makes it 75 along the feed.
    EXPECT_EQ(location->queryTileOverlapFeed(DPI), 75);
    // A tile outside the edit document's grid answers 0.
    EXPECT_EQ(location->queryTileScanPosition(5, 5, DPI), 0);
}

TEST_F(LocationTilesTest, CutInformationForwardsTheTileGeometry)
{
    auto dir = tiled();
    std::shared_ptr<rip::LocationTiles> tiles = dir->createLocationTiles();
    ASSERT_TRUE(tiles);
    rip::CutInfo info(dir, tiles);
    EXPECT_EQ(QRect(info.queryTileBoundX(DPI, DPI, 2, 1), info.queryTileBoundY(DPI, DPI, 2, 1),
                    info.queryTileBoundScan(DPI, DPI, 2, 1), info.queryTileBoundFeed(DPI, DPI, 2, 1)),
              tileRect(*tiles, 2, 1));
    // The whole bound is queried before the tile offset, which is passed a resolution of 0 and so
    // cannot be converted from millimetres by itself.
    EXPECT_EQ(info.queryBoundScan(DPI, DPI), 10000);
    EXPECT_EQ(info.queryTileOffsetFeed(0, 2, 1), 3000);
    EXPECT_EQ(info.queryJobOffsetScan(DPI, 0), 0);
}
