// The tile RIP of a tiled job against real documents: every tile file holds the page's own
// pixels of its tile and its overlaps, turned as the tile is, the page is rendered once for all
// the tiles that are ripped alike, and a tile whose settings changed or whose file is there
// already is never taken from another tile's render.

#include "RipTestSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlRip.h"

#include <QFileInfo>

using namespace enginebinding;
using enginetest::rasterHeader;

namespace {

constexpr int COLUMNS = 2;
constexpr int ROWS = 2;
// The page: 144 x 96 points of a shading, strokes, shapes, text and an RGB image, so that each
// of the interpreter's ways of painting shows in the tiles.
constexpr double PAGE_W = 144;
constexpr double PAGE_H = 96;
constexpr double OVERLAP_MM = 5.0;

QByteArray busyPage()
{
    return enginetest::postScript(PAGE_W, PAGE_H, {QStringLiteral(
        "<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 144 96] /Extend [true true]\n"
        "   /Function << /FunctionType 2 /Domain [0 1] /C0 [0.1 0 0.3 0] /C1 [0 0.6 0.1 0.2] /N 1 >> >> shfill\n"
        "0 1 12 { dup 11 mul 4 add 6 moveto 0.05 mul 0.5 0 0.3 setcmykcolor 0 84 rlineto stroke } for\n"
        "1 0 0 0 setcmykcolor 6 6 30 20 rectfill 0 0 0 1 setcmykcolor 100 60 30 20 rectfill\n"
        "/Times-Roman 18 selectfont 0 0 0 1 setcmykcolor 10 70 moveto (Tiles) show\n"
        "gsave 60 20 translate 50 50 scale 16 16 8 [16 0 0 16 0 0]\n"
        "{ 48 string 0 1 47 { 1 index exch dup 7 mul 255 mod put } for } false 3 colorimage grestore")});
}

class TileRipTest : public RipTest
{
protected:
    // The job of the busy page, turned and mirrored as asked, tiled 2 x 2 (columns of 80 and 64
    // points of the output image's width, rows of 40 and 56 points of its height) with an
    // overlap of 5 mm on every side that meets another tile, the tiles turned as given
    // ([column][row]), all placed and in the print list.
    std::shared_ptr<rip::LayoutDir> tiled(int rotate, bool mirror, const rip::XmlEdit::TileRotateTable& turns,
                                          const QString& name = QStringLiteral("J1"))
    {
        i_sJob = name;
        const bool across = rotate == 90 || rotate == 270;
        const double w = across ? PAGE_H : PAGE_W;
        const double h = across ? PAGE_W : PAGE_H;
        auto dir = ripLayout(busyPage(), w, h, [&](rip::XmlEdit& e) {
            e.setRotate(rotate);
            e.setMirror(mirror);
        }, {}, 0, name);
        rip::XmlEdit& e = edit();
        e.setTiling(true);
        e.setTileScanDivision(COLUMNS);
        e.setTileFeedDivision(ROWS);
        auto columns = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
        (*columns)[0] = 0.55 * w * MM_PER_POINT;
        (*columns)[1] = 0.45 * w * MM_PER_POINT;
        auto rows = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
        (*rows)[0] = 0.4 * h * MM_PER_POINT;
        (*rows)[1] = 0.6 * h * MM_PER_POINT;
        e.setTileScanPositions(columns);
        e.setTileFeedPositions(rows);
        e.setTileWorkSize(loctest::shared(cmn::RectDouble(0.0, 0.0, w * MM_PER_POINT, h * MM_PER_POINT)));
        e.setTileRotates(loctest::shared(turns));
        e.setTileOverlap(OVERLAP_MM);
        e.setTileOverlapTop(true);
        e.setTileOverlapLeft(true);
        e.setTileOverlapBottom(true);
        e.setTileOverlapRight(true);
        auto list = std::make_shared<rip::XmlEdit::TileList>();
        rip::PositionJob& position = dir->getLayoutParam()->getPosition(0);
        for (int r = 1; r <= ROWS; ++r) {
            for (int c = 1; c <= COLUMNS; ++c) {
                position.addTile(QPoint(c, r), cmn::PtDouble(100.0 * (c - 1), 80.0 * (r - 1)));
                list->append(QPoint(c, r));
            }
        }
        e.setTilePrintTile(list);
        return dir;
    }

    rip::XmlEdit& edit() { return *job()->getEditParam(); }
    std::shared_ptr<rip::JobDir> job() { return dirs[0]->getJobDir(i_sJob); }

    // tileRip of each tile in turn, as the tile RIP requests of one run call it.
    void ripTiles(rip::LayoutDir& dir, const QList<QPoint>& tiles)
    {
        auto location = dir.createLocationTiles();
        rip::CutInfo cut(job(), location, 0);
        for (const QPoint& t : tiles) {
            auto b = binding();
            ASSERT_EQ(b->tileRip(*i_env, spool(), *job()->getTileInfo(t.x(), t.y()), *dir.getLayoutParam(),
                                 *dir.getPrintParam(), *job()->getEditParam(), *location, cut, t.x(), t.y()),
                      0)
                << t.x() << "," << t.y() << " " << i_log.handler->lines().join('\n').toStdString();
        }
    }

    // A raster's size and rows.
    struct Page {
        int width = 0;
        int height = 0;
        QByteArray rows;
    };

    // The page ripped whole, turned by that much more than the job and the tiles, as the
    // reference the tiles are cut from.
    Page wholePage(rip::LayoutDir& dir, int turn)
    {
        rip::XmlEdit& e = edit();
        const std::optional<bool> tiling = e.getTiling();
        const std::optional<qint32> rotate = e.getRotate();
        const auto scale = e.getScale();
        e.setTiling(false);
        e.setRotate((rotate.value_or(0) + turn) % 360);
        if (turn == 90 || turn == 270)
            e.setScale(loctest::shared(cmn::DimDouble(scale->getHeight(), scale->getWidth())));
        auto b = binding();
        EXPECT_EQ(colorRip(*b, dir), 0) << i_log.handler->lines().join('\n').toStdString();
        e.setTiling(tiling);
        e.setRotate(rotate);
        e.setScale(scale);
        const QString file = job()->getDir() + QLatin1Char('/') + job()->getRipInfo()->queryBinaryFileName(1);
        const Page page = raster(file);
        QFile::remove(file);
        return page;
    }

    Page raster(const QString& file) const
    {
        const QByteArray bytes = testsupport::readFile(file);
        const platform::engine::RasterHeader h = rasterHeader(file);
        EXPECT_EQ(h.plates.size(), PLATES) << file.toStdString();
        return {h.width, h.height, bytes.right(qsizetype(h.width) * h.height * PLATES)};
    }

    // The tile's part of the page: its rectangle and overlaps, which the edit document measures
    // from the right and the bottom, from the top left; its rows.
    QRect region(const Page& page, const QPoint& t)
    {
        const int c0 = t.x() - 1, r0 = t.y() - 1;
        const rip::XmlEdit& e = edit();
        const int w = e.queryTileImageScanSize(c0, r0, RIP_DPI), h = e.queryTileImageFeedSize(c0, r0, RIP_DPI);
        return QRect(page.width - e.queryTileImageScanPosition(c0, r0, RIP_DPI) - w,
                     page.height - e.queryTileImageFeedPosition(c0, r0, RIP_DPI) - h, w, h);
    }
    static QByteArray crop(const Page& page, const QRect& r)
    {
        QByteArray out;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int p = 0; p < PLATES; ++p)
                out.append(page.rows.mid((qsizetype(y) * PLATES + p) * page.width + r.left(), r.width()));
        return out;
    }
    // Whether the tile's file holds its part of the page, as its own document records it.
    void expectCutFrom(const Page& page, const QPoint& t)
    {
        SCOPED_TRACE(QStringLiteral("tile %1,%2").arg(t.x()).arg(t.y()).toStdString());
        const QRect part = region(page, t);
        const QString file = tileFile(t);
        const Page tile = raster(file);
        ASSERT_EQ(QSize(tile.width, tile.height), part.size());
        EXPECT_TRUE(tile.rows == crop(page, part));
        const std::shared_ptr<rip::XmlRip> info = job()->getTileInfo(t.x(), t.y());
        EXPECT_EQ(info->queryBinaryFileSize(), QFileInfo(file).size());
        EXPECT_EQ(info->queryEditedScanSize(), tile.width);
        EXPECT_EQ(info->queryEditedFeedSize(), tile.height);
    }

    QString tileFile(const QPoint& t) { return job()->getDir() + QLatin1Char('/') + job()->getTileInfo(t.x(), t.y())->queryTileBinaryFileName(); }

    // The interpreter's renderings of pages in the job's log so far.
    int renderings() const
    {
        int n = 0;
        for (const QString& line : i_log.handler->lines())
            n += line.contains(QStringLiteral("-sDEVICE=pamcmyk32")) ? 1 : 0;
        return n;
    }

    static QList<QPoint> allTiles()
    {
        QList<QPoint> tiles;
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLUMNS; ++c)
                tiles.append(QPoint(c, r));
        return tiles;
    }

    // The process plates.
    static constexpr int PLATES = 4;
    QString i_sJob;
};

TEST_F(TileRipTest, EachTileFileIsItsPartOfTheTurnedPageByteForByte)
{
    struct Case {
        const char* name;
        int rotate;
        bool mirror;
        rip::XmlEdit::TileRotateTable turns;
        QString job;
    };
    const QList<Case> cases = {
        {"as it is", 0, false, {{0, 0}, {0, 0}}, QStringLiteral("J1")},
        {"job turned 90 and mirrored", 90, true, {{0, 0}, {0, 0}}, QStringLiteral("J2")},
        {"one tile turned 180", 0, false, {{0, 180}, {0, 0}}, QStringLiteral("J3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = tiled(c.rotate, c.mirror, c.turns, c.job);
        QMap<int, Page> pages;
        for (const QPoint& t : allTiles()) {
            const int turn = c.turns.at(t.x() - 1).at(t.y() - 1).value_or(0);
            if (!pages.contains(turn))
                pages.insert(turn, wholePage(*dir, turn));
        }
        ripTiles(*dir, allTiles());
        auto location = dir->createLocationTiles();
        for (const QPoint& t : allTiles()) {
            expectCutFrom(pages.value(c.turns.at(t.x() - 1).at(t.y() - 1).value_or(0)), t);
            EXPECT_EQ(rasterHeader(tileFile(t)).originX, location->queryTileBoundX(RIP_DPI, RIP_DPI, t.x(), t.y()));
        }
        for (const QPoint& t : allTiles())
            QFile::remove(tileFile(t));
    }
}

TEST_F(TileRipTest, ATileWhoseSettingsChangedSinceItWasCutIsRenderedAgain)
{
    auto dir = tiled(0, false, {{0, 0}, {0, 0}});
    ripTiles(*dir, {QPoint(1, 1)});
    EXPECT_EQ(renderings(), 1);
    // Mirrored now: tile (2, 1), made by the render of tile (1, 1), is not taken.
    edit().setMirror(true);
    const Page page = wholePage(*dir, 0);
    const int before = renderings();
    ripTiles(*dir, {QPoint(2, 1)});
    EXPECT_EQ(renderings(), before + 1);
    expectCutFrom(page, QPoint(2, 1));
}

TEST_F(TileRipTest, ATileWhoseFileIsThereIsLeftToItsOwnRip)
{
    auto dir = tiled(0, false, {{0, 0}, {0, 0}});
    const QPoint standing(1, 2);
    ASSERT_TRUE(testsupport::writeFile(tileFile(standing), "being printed"));
    ripTiles(*dir, {QPoint(1, 1)});
    EXPECT_EQ(testsupport::readFile(tileFile(standing)), QByteArray("being printed"));
    // Its own RIP renders it.
    const Page page = wholePage(*dir, 0);
    const int before = renderings();
    ripTiles(*dir, {standing});
    EXPECT_EQ(renderings(), before + 1);
    expectCutFrom(page, standing);
}

TEST_F(TileRipTest, TheTilesOfARunAreRenderedOnce)
{
    auto dir = tiled(0, false, {{0, 0}, {0, 0}});
    ripTiles(*dir, allTiles());
    EXPECT_EQ(renderings(), 1);
    for (const QPoint& t : allTiles())
        EXPECT_TRUE(QFileInfo::exists(tileFile(t)));
}

} // namespace
