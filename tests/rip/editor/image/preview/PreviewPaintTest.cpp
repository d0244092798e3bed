// Job painters, placements, the painter registry and the decorations on unshown viewers at
// 1 dot per mm: where parts land, what the pixels show, and what a click hits.

#include "PreviewTestSupport.h"

#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/preview/AbSelectionPainter.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/JobPainterMapper.h"
#include "rip/editor/image/preview/PainterLedPointer.h"
#include "rip/editor/image/preview/PainterMediaSize.h"
#include "rip/printer/AbPrnStat.h"

#include <gtest/gtest.h>

namespace {

using previewtest::PreviewTest;
using previewtest::Shape;

class PreviewPaintTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        const cmn::RectDouble a = *area->queryPrintArea();
        // The arithmetic below counts from a print area at the viewer's origin.
        ASSERT_EQ(a.getX(), 0.0);
        ASSERT_EQ(a.getY(), 0.0);
        ASSERT_EQ(a.getWidth(), 1000.0);
        ASSERT_EQ(*area->getOrgPosition(), cmn::PtDouble(0.0, 0.0));
    }

    std::unique_ptr<rip::AbJobPainter> painterOf(const std::shared_ptr<rip::EditJobStructure>& job)
    {
        return rip::JobPainterBuilder::buildJobPainter(area, layout, print, job);
    }
};

// A job's box lies at its offset from the origin: its top-left at (W - x - w, H - y - h), less
// a dot each way; front-side duplex printing lifts it by the allowance.
TEST_F(PreviewPaintTest, SingleJobPlacement)
{
    const auto job = jobs({Shape{10.0, 5.0, 40.0, 20.0}}).first();
    auto v = viewer();
    auto painter = painterOf(job);
    auto* single = dynamic_cast<rip::JobPainter*>(painter.get());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getJobRect(v.get()), QRectF(300 - 50 - 1, 200 - 25 - 1, 40, 20));

    job->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(40.0, 250.0));
    layout->setDuplexPrint(1);
    const cmn::RectDouble d = *area->queryDuplexPrintArea();
    const cmn::PtDouble at = single->getAffineMove()->getPosition(v.get());
    EXPECT_DOUBLE_EQ(at.getY(), 200 - (5.0 + 250.0 + d.getY() + 53.0) - 1);
    EXPECT_DOUBLE_EQ(at.getX(), 300 - (10.0 + 40.0 + d.getX()) - 1);
}

// Copy 5 at 3 a row: one job width and scan margin left of copy 1, one job height and feed
// margin above it. Page 2 of a job without nesting: one job height plus the page margin above.
TEST_F(PreviewPaintTest, CopiesAndPagesPlacement)
{
    const auto copies = jobs({Shape{0.0, 0.0, 40.0, 20.0, Qt::red, 1, [](rip::XmlEdit& e) {
                                        e.setDuplicateCount(6);
                                        e.setDuplicateScanCount(3);
                                        e.setDuplicateMarginScan(5.0);
                                        e.setDuplicateMarginFeed(7.0);
                                    }}})
                            .first();
    auto v = viewer(400, 300);
    auto painter = painterOf(copies);
    auto* dup = dynamic_cast<rip::JobPainterDuplicate*>(painter.get());
    ASSERT_NE(dup, nullptr);
    const QRectF first = dup->_getRect(v.get(), 1);
    const QRectF fifth = dup->_getRect(v.get(), 5);
    EXPECT_DOUBLE_EQ(first.x() - fifth.x(), 45.0);
    EXPECT_DOUBLE_EQ(first.y() - fifth.y(), 27.0);
    // The whole job's box ends at copy 1's bottom-right corner.
    const QRectF whole = dup->getJobRect(v.get(), true);
    EXPECT_DOUBLE_EQ(whole.right(), first.right());
    EXPECT_DOUBLE_EQ(whole.bottom(), first.bottom());
    EXPECT_DOUBLE_EQ(whole.width(), 3 * 40.0 + 2 * 5.0);

    // A copy count of 0 per row counts as 1 (one column) instead of dividing by zero.
    copies->getEditParam()->setDuplicateScanCount(0);
    EXPECT_DOUBLE_EQ(dup->_getRect(v.get(), 2).x(), first.x());

    const auto pages = jobs({Shape{0.0, 0.0, 40.0, 20.0, Qt::red, 2, [](rip::XmlEdit& e) {
                                      e.setPageNest(false);
                                      e.setPageMarginFeed(4.0);
                                  }}})
                           .first();
    print->setSendFfEveryPage(false);
    auto pagesPainter = painterOf(pages);
    auto* paged = dynamic_cast<rip::JobPainterPages*>(pagesPainter.get());
    ASSERT_NE(paged, nullptr);
    EXPECT_DOUBLE_EQ(paged->_getRect(v.get(), 1, 1).y() - paged->_getRect(v.get(), 2, 1).y(), 24.0);
}

// A scan-centred area (origin x -1) places the job without the half-width shift; a tile
// placement without a tile is (0, 0).
TEST_F(PreviewPaintTest, CentredAreaAndTileWithoutTile)
{
    const auto job = jobs({Shape{10.0, 0.0, 40.0, 20.0}}).first();
    area->setPlacePolicyScan(1);
    area->setOrgPosition(std::make_shared<cmn::PtDouble>(-1.0, 0.0));
    auto v = viewer();
    auto painter = painterOf(job);
    EXPECT_DOUBLE_EQ(painter->getAffineMove()->getPosition(v.get()).getX(), 300 - 50 - 1);
    area->setOrgPosition(std::make_shared<cmn::PtDouble>(100.0, 0.0));
    EXPECT_DOUBLE_EQ(painter->getAffineMove()->getPosition(v.get()).getX(), 300 - (10 + 40 + 100 - 20) - 1);

    rip::JobAffineMoveTile tile(area, job);
    EXPECT_EQ(tile.getPosition(v.get()), cmn::PtDouble(0, 0));
    EXPECT_EQ(tile.getDrawImagePosition(v.get()), cmn::PtDouble(0, 0));
}

// Two overlapping pictures on white show the XOR of both; alone each shows its true colour.
TEST_F(PreviewPaintTest, OverlappingJobsShowTheXorOfBothPictures)
{
    const auto made = jobs({Shape{0.0, 0.0, 40.0, 20.0, QColor(200, 40, 90)}, Shape{20.0, 0.0, 40.0, 20.0, QColor(30, 160, 220)}});
    auto v = viewer(100, 50, Qt::white);
    auto a = painterOf(made[0]);
    auto b = painterOf(made[1]);
    const QImage shown = render(*v, {a.get(), b.get()});
    const QRgb ca = made[0]->getJobImages()->first().pixel(5, 5) & 0xFFFFFF;
    const QRgb cb = made[1]->getJobImages()->first().pixel(5, 5) & 0xFFFFFF;
    // a covers dots 59..98, b 39..78 (left of a).
    EXPECT_EQ(rgb(shown, 90, 40), ca);
    EXPECT_EQ(rgb(shown, 45, 40), cb);
    EXPECT_EQ(rgb(shown, 70, 40), (ca ^ cb ^ 0xFFFFFFu));
    EXPECT_EQ(rgb(shown, 10, 10), 0xFFFFFFu);
}

// A picture turned 90 degrees and mirrored, scaled to its job box, in XOR with white: each of
// the picture's quarters lands at the corner the turn and the flip give it.
TEST_F(PreviewPaintTest, TurnedMirroredPictureInXor)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    const QColor tl(255, 0, 0), tr(0, 255, 0), bl(0, 0, 255), br(255, 255, 0);
    QPainter p(&picture);
    p.fillRect(0, 0, 20, 10, tl);
    p.fillRect(20, 0, 20, 10, tr);
    p.fillRect(0, 10, 20, 10, bl);
    p.fillRect(20, 10, 20, 10, br);
    p.end();
    Shape shape{0.0, 0.0, 40.0, 80.0};
    shape.picture = picture;
    shape.more = [](rip::XmlEdit& e) {
        e.setRotate(90);
        e.setMirror(true);
    };
    const auto job = jobs({shape}).first();
    auto v = viewer(100, 100, Qt::white);
    auto painter = painterOf(job);
    const QImage shown = render(*v, {painter.get()});
    // The box is (59, 19)-(99, 99). The picture's top edge runs down the box's left side, left
    // and right exchanged: its top-left quarter at the top-left, its top-right at the
    // bottom-left, its bottom-left at the top-right.
    EXPECT_EQ(rgb(shown, 65, 25), tl.rgb() & 0xFFFFFF);
    EXPECT_EQ(rgb(shown, 65, 92), tr.rgb() & 0xFFFFFF);
    EXPECT_EQ(rgb(shown, 92, 25), bl.rgb() & 0xFFFFFF);
    EXPECT_EQ(rgb(shown, 92, 92), br.rgb() & 0xFFFFFF);
}

// A trimmed job shows only its trimmed part, in a box of the trimmed size at its place; a job
// wholly outside the drawn area is not drawn at all.
TEST_F(PreviewPaintTest, TrimmedAndOutsideJobs)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter p(&picture);
    p.fillRect(20, 0, 20, 20, QColor(0, 0, 255));
    p.end();
    Shape trimmed{0.0, 0.0, 40.0, 20.0};
    trimmed.picture = picture;
    trimmed.more = [](rip::XmlEdit& e) { e.setTrimRight(20.0); };
    Shape outside{500.0, 0.0, 40.0, 20.0};
    outside.picture = picture;
    const auto made = jobs({trimmed, outside});
    auto v = viewer(100, 50, Qt::white);
    auto a = painterOf(made[0]);
    auto b = painterOf(made[1]);
    ASSERT_EQ(made[0]->getEditParam()->queryTriming(), 1);
    EXPECT_EQ(dynamic_cast<rip::JobPainter*>(a.get())->getJobRect(v.get()), QRectF(100 - 20 - 1, 50 - 20 - 1, 20, 20));
    const QImage shown = render(*v, {a.get(), b.get()});
    int red = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb c = rgb(shown, x, y);
            ASSERT_NE(c, 0x0000FFu) << "the trimmed part shows at " << x << ", " << y;
            red += c == 0xFF0000u ? 1 : 0;
        }
    EXPECT_EQ(rgb(shown, 85, 40), 0xFF0000u);
    EXPECT_GE(red, 19 * 19);
    EXPECT_LE(red, 21 * 21);
}

// Copy 1 carries the picture; copies 2 and 3 are pale green frames with a grey-green border.
TEST_F(PreviewPaintTest, FurtherCopiesArePlainFrames)
{
    const auto job = jobs({Shape{0.0, 0.0, 40.0, 20.0, QColor(10, 20, 200), 1, [](rip::XmlEdit& e) {
                                     e.setDuplicateCount(3);
                                     e.setDuplicateScanCount(3);
                                     e.setDuplicateMarginScan(0.0);
                                 }}})
                         .first();
    auto v = viewer(200, 50, Qt::white);
    auto painter = painterOf(job);
    const QImage shown = render(*v, {painter.get()});
    EXPECT_EQ(rgb(shown, 180, 40), 0x0A14C8u);
    EXPECT_EQ(rgb(shown, 140, 40), qRgb(235, 255, 235) & 0xFFFFFF);
    EXPECT_EQ(rgb(shown, 100, 40), qRgb(235, 255, 235) & 0xFFFFFF);
    EXPECT_EQ(rgb(shown, 100, 29), qRgb(185, 205, 185) & 0xFFFFFF);
}

// A job of several parts is skipped only when none of them reaches the view: with the first
// part beyond the view's right edge, the later copies and panels inside it are still drawn;
// a job far outside draws nothing.
TEST_F(PreviewPaintTest, PartsInsideTheViewAreDrawnWhateverTheFirstPart)
{
    struct Case
    {
        const char* name;
        double x;
        std::function<void(rip::XmlEdit&)> more;
        bool drawn;
    };
    const auto copies = [](rip::XmlEdit& e) {
        e.setDuplicateCount(3);
        e.setDuplicateScanCount(3);
        e.setDuplicateMarginScan(0.0);
    };
    const auto panels = [](rip::XmlEdit& e) {
        e.setPanelType(rip::XmlEdit::IDX_PANEL_A);
        e.setPanelScanSize(80.0);
        e.setPanelFeedSize(20.0);
    };
    const Case cases[] = {
        {"third copy", -80.0, copies, true},
        {"second panel", -40.0, panels, true},
        {"copies far off", 5000.0, copies, false},
    };
    auto v = viewer(200, 50, Qt::white);
    const QImage empty = render(*v, {});
    for (const Case& c : cases) {
        const auto job = jobs({Shape{c.x, 0.0, 40.0, 20.0, QColor(10, 20, 200), 1, c.more}}).first();
        auto painter = painterOf(job);
        const QImage shown = render(*v, {painter.get()});
        if (c.drawn)
            EXPECT_EQ(rgb(shown, 180, 40), qRgb(235, 255, 235) & 0xFFFFFF) << c.name;
        else
            EXPECT_EQ(shown, empty) << c.name;
    }
}

// A selection outline drawn twice on the screen restores it byte for byte; a drag's frames
// leave nothing but the last frame.
TEST_F(PreviewPaintTest, OutlinesAndFramesEraseThemselves)
{
    const auto job = jobs({Shape{10.0, 10.0, 40.0, 20.0, QColor(120, 60, 30)}}).first();
    auto v = viewer();
    auto painter = painterOf(job);
    auto selection = rip::JobPainterBuilder::buildSelectionPainter(painter.get());
    auto motion = rip::JobPainterBuilder::buildMotionPainter(painter.get());
    const QImage before = render(*v, {painter.get()});
    selection->setEnabled(true);
    v->paintPainter(selection.get());
    EXPECT_NE(v->getScreenImage(), before);
    v->paintPainter(selection.get());
    EXPECT_EQ(v->getScreenImage(), before);

    motion->setViewer(v.get());
    rip::PositionJob& position = job->getPositionJob();
    for (int step = 1; step <= 5; ++step) {
        position.setOffset(cmn::PtDouble(10.0 + 7 * step, 10.0 + 3 * step));
        motion->drawMoveFrame();
    }
    const QRectF last = *motion->getMoveFrame();
    const QImage after = v->getScreenImage();
    const int changed = changedOnFrameOnly(before, after, last);
    EXPECT_GT(changed, 0);
}

// The builder's order: pages before copies before panels before a single job; the registry's
// hit test: the smaller key among unselected jobs, a selected one first; copy 2 hits the whole.
TEST_F(PreviewPaintTest, RegistryBuildsAndHitTests)
{
    const auto made = jobs({Shape{0.0, 0.0, 40.0, 20.0, Qt::red, 2, [](rip::XmlEdit& e) { e.setDuplicateCount(3); }},
                            Shape{100.0, 0.0, 40.0, 20.0}, Shape{120.0, 0.0, 40.0, 20.0},
                            Shape{200.0, 0.0, 40.0, 20.0, Qt::red, 1, [](rip::XmlEdit& e) {
                                      e.setDuplicateCount(2);
                                      e.setDuplicateScanCount(2);
                                      e.setPanelType(rip::XmlEdit::IDX_PANEL_A);
                                  }}});
    auto v = viewer(400, 100);
    rip::JobPainterMapper mapper;
    for (const auto& job : made) {
        auto painter = painterOf(job);
        auto selection = rip::JobPainterBuilder::buildSelectionPainter(painter.get());
        auto motion = rip::JobPainterBuilder::buildMotionPainter(painter.get());
        mapper.addPainter(job->getSubDir(), std::move(painter), std::move(selection), std::move(motion));
    }
    const QString pages = made[0]->getSubDir(), older = made[1]->getSubDir(), younger = made[2]->getSubDir(),
                  copies = made[3]->getSubDir();
    EXPECT_NE(dynamic_cast<rip::JobPainterPages*>(mapper.getJobPainter(pages)), nullptr);
    EXPECT_NE(dynamic_cast<rip::PagesSelectionPainter*>(mapper.getSelectionPainter(pages)), nullptr);
    EXPECT_NE(dynamic_cast<rip::PagesMotionPainter*>(mapper.getMotionPainter(pages)), nullptr);
    EXPECT_NE(dynamic_cast<rip::JobPainterDuplicate*>(mapper.getJobPainter(copies)), nullptr);
    ASSERT_LT(older, younger);

    // Dot 400 - 130 - 1: inside both single jobs (100..140 and 120..160 mm from the right).
    const QPoint overlap(400 - 130 - 1, 100 - 10);
    EXPECT_EQ(mapper.searchPoint(v.get(), overlap, QStringList())->getSubDir(), older);
    EXPECT_EQ(mapper.searchPoint(v.get(), overlap, QStringList{younger})->getSubDir(), younger);
    EXPECT_EQ(mapper.searchPoint(v.get(), QPoint(5, 5), QStringList()), nullptr);

    // Copy 2 of the copies job lies 40 mm left of copy 1.
    const std::shared_ptr<rip::IfSearchResult> second = mapper.searchPoint(v.get(), QPoint(400 - 270 - 1, 90), QStringList());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getSubDir(), copies);
    EXPECT_TRUE(second->isWholeSelect());
    EXPECT_FALSE(mapper.searchPoint(v.get(), QPoint(400 - 230 - 1, 90), QStringList())->isWholeSelect());

    // Jobs paint first, selection outlines after all jobs.
    EXPECT_EQ(mapper.getPainter().size(), 8);
    EXPECT_EQ(mapper.getPainter().at(4), mapper.getSelectionPainter(pages));
    mapper.clear();
    EXPECT_EQ(mapper.getJobPainter(pages), nullptr);
    EXPECT_EQ(mapper.getSelectionPainter(pages), nullptr);
    EXPECT_EQ(mapper.getMotionPainter(pages), nullptr);
}

// The register mark sits at the dots of P1 in tenths of a mm plus the margin; the LED
// pointer's label stays inside the view at its edges; neither draws in states 0 and 1.
TEST_F(PreviewPaintTest, PositionMarkers)
{
    auto status = std::make_shared<jobdocs::TestStatus>(stat);
    // The status keeps its points in the printer's axes: feed first.
    status->notifyAreaStatus(500, 1000, 500, 1000);
    ASSERT_EQ(status->getmmP1Point(), QPoint(1000, 500));
    auto v = viewer(300, 200);
    const QImage empty = render(*v, {});

    rip::PainterRegisterMark mark;
    mark.setStatus(status);
    mark.setRBMargin(cmn::DimDouble(5.0, 7.0));
    EXPECT_EQ(render(*v, {&mark}), empty);
    mark.forceSetRegisterMarkState(rip::PainterRegisterMark::REG_MARK_STATE_NORMAL);
    mark.setStatus(status);
    const QImage marked = render(*v, {&mark});
    const int x = 300 - 105 - 1, y = 200 - 57 - 1;
    EXPECT_EQ(rgb(marked, x, y), 0x00FF00u);
    EXPECT_EQ(rgb(marked, x - 10, y), 0x00FF00u);
    EXPECT_EQ(rgb(marked, x, y - 10), 0x00FF00u);
    EXPECT_EQ(rgb(marked, x, y + 10), 0x00FF00u);
    EXPECT_EQ(rgb(marked, x + 1, y + 1), 0xEBEBEBu);
    mark.forceSetRegisterMarkState(rip::PainterRegisterMark::REG_MARK_STATE_ERR);
    EXPECT_EQ(render(*v, {&mark}), empty);

    // An origin point 1 mm from the right edge: the label ends at the viewer's right edge.
    rip::PainterLedPointer led;
    led.forceSetLedState(rip::PainterLedPointer::LED_STATE_ORG);
    EXPECT_EQ(render(*v, {&led}), empty);
    auto edge = std::make_shared<jobdocs::TestStatus>(stat);
    edge->notifyAreaStatus(100, 1, 100, 1);
    led.setStatus(edge);
    const QImage labelled = render(*v, {&led});
    int rightmost = -1;
    for (int px = 0; px < 300; ++px)
        for (int py = 0; py < 200; ++py)
            if (rgb(labelled, px, py) == (0xFF00FFu ^ 0xEBEBEBu ^ 0xEBEBEBu))
                rightmost = std::max(rightmost, px);
    EXPECT_GT(rightmost, 270);
    EXPECT_LT(rightmost, 300);
    // State 4 draws the typed point without a status copy.
    led.forceSetLedState(rip::PainterLedPointer::LED_STATE_IMG_ORG_PT);
    led.forceSetImageOriginPoint(100.0, 100.0);
    EXPECT_NE(render(*v, {&led}), empty);
}

// The box of all printed tiles is their true union, also when a freely placed tile lies right
// of or below the first one; each tile's picture starts 0.2 mm further in with a cut line.
TEST_F(PreviewPaintTest, TilesOfATiledJob)
{
    Shape shape{0.0, 0.0, 200.0, 100.0};
    shape.more = [](rip::XmlEdit& e) {
        tile(e, {100.0, 100.0}, {100.0}, {0.0, 0.0, 200.0, 100.0}, rip::XmlEdit::IDX_TILE_PRINT_SPECIFY, {{1, 1}, {2, 1}});
        e.setTileFreeLocation(true);
    };
    shape.tiles = {{QPoint(1, 1), cmn::PtDouble(100.0, 100.0)}, {QPoint(2, 1), cmn::PtDouble(20.0, 10.0)}};
    const auto job = jobs({shape}).first();
    auto v = viewer(600, 400);
    rip::JobPainterTile painter(area, job);
    const QRectF first = painter.getJobRect(v.get(), QPoint(1, 1));
    const QRectF second = painter.getJobRect(v.get(), QPoint(2, 1));
    ASSERT_GT(second.right(), first.right());
    ASSERT_GT(second.bottom(), first.bottom());
    EXPECT_EQ(painter.getJobRect(v.get(), std::nullopt), first.united(second));

    rip::JobAffineMoveTile& move = static_cast<rip::JobAffineMoveTile&>(*painter.getAffineMove());
    move.setSelectionTileNumber(QPoint(1, 1));
    const cmn::PtDouble plain = move.getDrawImagePosition(v.get());
    job->getEditParam()->setPrintCutline(true);
    const cmn::PtDouble cut = move.getDrawImagePosition(v.get());
    // With a cut line the picture lies 0.2 mm further from the box's right edge.
    EXPECT_NEAR(plain.getX() - cut.getX(), 0.2, 1e-9);
    const std::shared_ptr<rip::IfSearchResult> hit =
        painter.searchPoint(v.get(), (second.center() + QPointF(v->getDrawArea().topLeft())).toPoint());
    ASSERT_TRUE(hit->isFind());
    EXPECT_EQ(static_cast<rip::SearchResultTile&>(*hit).getTileNumber(), QPoint(2, 1));
}

// Where a tile's boxes lie on a 1200 x 400 dot viewer: the tile's own offset from the print
// area's origin (an origin x of -1 counts as 0, a y of -1 does not), centred across a
// scan-centred roll by the tile's own width unless tiles are placed freely, less the place
// policy's shift of the tile's box; the cut-line box above the bottom extension, the picture
// and the tile's own rectangle 0.2 mm further in for the cut line, the own rectangle past the
// right overlap.
TEST_F(PreviewPaintTest, TilePlacementAndItsBoxes)
{
    Shape shape{0.0, 0.0, 400.0, 100.0};
    shape.more = [](rip::XmlEdit& e) {
        tile(e, {200.0, 200.0}, {100.0}, {0.0, 0.0, 400.0, 100.0}, rip::XmlEdit::IDX_TILE_PRINT_SPECIFY, {{2, 1}});
        e.setTileOverlap(10.0);
        e.setTileOverlapRight(true);
        e.setTilePrintNumber(true);
        e.setPrintCutline(true);
    };
    const QPoint t(2, 1);
    shape.tiles = {{t, cmn::PtDouble(10.0, 5.0)}};
    const auto job = jobs({shape}).first();
    // 200 x 100 mm with a 10 mm right overlap and the cut line's 0.4 mm, over a bottom extension
    // of 14.8 mm (the number's 15 mm less the cut line's 0.2 mm).
    const cmn::DimDouble box = rip::JobSizeCalc::getTileSize(job.get(), &t);
    ASSERT_NEAR(box.getWidth(), 210.4, 1e-9);
    ASSERT_NEAR(box.getHeight(), 115.2, 1e-9);

    auto v = viewer(1200, 400);
    rip::JobAffineMoveTile move(area, job);
    move.setCenteringOffset(7.0);
    move.setSelectionTileNumber(t);
    struct Case
    {
        const char* name;
        bool centred;
        bool freeLocation;
        qint32 scanPolicy, feedPolicy;
        cmn::PtDouble origin;
        double x0, y0; // the tile's right and bottom edges, mm from the viewer's origin
    };
    const Case cases[] = {
        {"the centring offset", false, false, 0, 0, {0, 0}, 10 + 7, 5},
        {"a scan-centred roll centres the tile", true, false, 1, 0, {-1, 0}, 10 + (500 - 210.4 / 2), 5},
        {"free tiles keep the centring offset", true, true, 1, 0, {-1, 0}, 10 + 7, 5},
        {"terminal across, centred along", false, false, 2, 1, {30, 20}, 10 + 30 - 210.4 + 7, 5 + 20 - 115.2 / 2},
        {"an origin of -1", false, false, 0, 0, {-1, -1}, 10 + 7, 5 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        job->getEditParam()->setTileFreeLocation(c.freeLocation);
        area->setPlacePolicyScan(c.scanPolicy);
        area->setPlacePolicyFeed(c.feedPolicy);
        area->setOrgPosition(std::make_shared<cmn::PtDouble>(c.origin));
        ASSERT_EQ(area->isScanCentering(), c.centred);
        // Top-left corners in dots of a box of that size whose right and bottom edges lie
        // (dx, dy) mm inside the tile's.
        const auto at = [&](double w, double h, double dx, double dy) {
            return cmn::PtDouble(1200 - (c.x0 + w + dx) - 1, 400 - (c.y0 + h + dy) - 1);
        };
        const auto near = [](const cmn::PtDouble& got, const cmn::PtDouble& want, const char* what) {
            EXPECT_NEAR(got.getX(), want.getX(), 1e-9) << what;
            EXPECT_NEAR(got.getY(), want.getY(), 1e-9) << what;
        };
        near(move.getPosition(v.get()), at(210.4, 115.2, 0, 0), "the tile's box");
        near(move.getExtendPosition(v.get()), at(210.4, 115.2, 0, 0), "the extended box");
        near(move.getCutlinePosition(v.get()), at(210.4, 100.4, 0, 14.8), "the cut line");
        near(move.getDrawImagePosition(v.get()), at(210.0, 100.0, 0.2, 14.8 + 0.2), "the picture");
        near(move.getOriginalTilePosition(v.get()), at(200.0, 100.0, 10 + 0.2, 14.8 + 0.2), "the tile itself");
    }
}

// Panels lie in their grid: pattern C shifts the even rows and pattern B the even columns by
// the drop offset, their first panel a partial one; seals keep their gaps. Nested pages fill
// rows with their gaps; pages one after another keep the form-feed gap when a form feed
// follows every page.
TEST_F(PreviewPaintTest, PanelAndPagePlacement)
{
    const auto plain = [](rip::XmlEdit& e) {
        e.setPrintCutline(false);
        e.setRegisterMarkShape(0);
        e.setLabelPrint(false);
    };
    const auto panels = [&](qint32 type, double scan, double feed) {
        return [=](rip::XmlEdit& e) {
            plain(e);
            e.setPanelType(type);
            e.setPanelScanSize(scan);
            e.setPanelFeedSize(feed);
            e.setPanelOffsetChild(1);
            e.setPanelOffsetMother(2);
            e.setSealCounts(5);
            e.setSealScanCounts(3);
            e.setSealMarginScan(5.0);
            e.setSealMarginFeed(7.0);
        };
    };
    auto v = viewer(1200, 400);
    // The top-left corner in dots of a box whose top-left lies (x, y) mm from the origin.
    const auto dots = [](double x, double y) { return cmn::PtDouble(1200 - x - 1, 400 - y - 1); };
    struct Panel
    {
        const char* name;
        qint32 type;
        double scan, feed;
        int column, row;
        double x, y;
    };
    // A 100 x 50 mm job; the drop offset is half of it.
    const Panel cases[] = {
        {"C, a plain row", rip::XmlEdit::IDX_PANEL_C, 300, 100, 2, 1, 200, 50},
        {"C, the partial first of a shifted row", rip::XmlEdit::IDX_PANEL_C, 300, 100, 1, 2, 50, 100},
        {"C, the second of a shifted row", rip::XmlEdit::IDX_PANEL_C, 300, 100, 2, 2, 150, 100},
        {"B, the partial first of a dropped column", rip::XmlEdit::IDX_PANEL_B, 200, 150, 2, 1, 200, 25},
        {"B, the second of a dropped column", rip::XmlEdit::IDX_PANEL_B, 200, 150, 2, 2, 200, 75},
        {"B, a plain column", rip::XmlEdit::IDX_PANEL_B, 200, 150, 1, 2, 100, 100},
        {"seals with their gaps", rip::XmlEdit::IDX_PANEL_SEAL, 0, 0, 2, 2, 205, 107},
    };
    for (const Panel& c : cases) {
        SCOPED_TRACE(c.name);
        const auto job = jobs({Shape{0.0, 0.0, 100.0, 50.0, Qt::red, 1, panels(c.type, c.scan, c.feed)}}).first();
        rip::JobAffineMovePanel move(print, area, job);
        move.setPanelNumber(c.column, c.row);
        const cmn::PtDouble got = move.getPosition(v.get());
        EXPECT_NEAR(got.getX(), dots(c.x, c.y).getX(), 1e-9);
        EXPECT_NEAR(got.getY(), dots(c.x, c.y).getY(), 1e-9);
    }

    const auto pages = [&](bool nest) {
        return [=](rip::XmlEdit& e) {
            plain(e);
            e.setPageNest(nest);
            e.setPageScanCount(2);
            e.setPageMarginScan(4.0);
            e.setPageMarginFeed(6.0);
        };
    };
    rollModel->set(previewtest::L(rip::AbPropModel::O_AFTER_FEED), true);
    rollModel->set(previewtest::L(rip::AbPropModel::FF_MARGIN), 1.5);
    print->setBeforeMargin(3.0);
    print->setAfterMargin(2.0);
    print->setAfterFeed(10.0);
    struct Page
    {
        const char* name;
        bool nest;
        bool formFeed;
        int page;
        double x, y;
    };
    const Page pageCases[] = {
        {"nested: the second beside the first", true, false, 2, 204, 50},
        {"nested: the third above the first", true, false, 3, 100, 106},
        {"one after another: the page gap", false, false, 2, 100, 106},
        {"one after another with form feeds: margins, after feed and the model's margin", false, true, 3, 100,
         150 + 2 * (3 + 2 + 10 + 1.5)},
    };
    for (const Page& c : pageCases) {
        SCOPED_TRACE(c.name);
        print->setSendFfEveryPage(c.formFeed);
        const auto job = jobs({Shape{0.0, 0.0, 100.0, 50.0, Qt::red, 3, pages(c.nest)}}).first();
        rip::JobAffineMovePages move(print, area, job);
        move.setPageNumber(c.page);
        const cmn::PtDouble got = move.getPosition(v.get());
        EXPECT_NEAR(got.getX(), dots(c.x, c.y).getX(), 1e-9);
        EXPECT_NEAR(got.getY(), dots(c.x, c.y).getY(), 1e-9);
    }
}

// The trimming frame is the whole paper with no trims, XOR with the background.
TEST_F(PreviewPaintTest, TrimmingFrame)
{
    const auto job = jobs({Shape{0.0, 0.0, 40.0, 20.0}}).first();
    // A paper of 100 x 60 mm at 25.4 dots per inch.
    job->getSpoolInfo()->setPaperSize(QSize(100, 60));
    job->getSpoolInfo()->setScanDpi(25.4);
    job->getSpoolInfo()->setFeedDpi(25.4);
    const cmn::DimDouble paper = job->getSpoolInfo()->queryPaperSizeMm();
    ASSERT_EQ(paper, cmn::DimDouble(100.0, 60.0));
    auto v = viewer(int(paper.getWidth()) + 20, int(paper.getHeight()) + 20);
    rip::PainterTrimming trimming(job);
    const QImage shown = render(*v, {&trimming});
    const int left = v->width() - int(paper.getWidth()) - 1;
    const int top = v->height() - int(paper.getHeight()) - 1;
    EXPECT_EQ(rgb(shown, left, v->height() - 10), 0x000000u);
    EXPECT_EQ(rgb(shown, left + 5, top), 0x000000u);
    EXPECT_EQ(rgb(shown, left - 3, v->height() - 10), 0xEBEBEBu);
    EXPECT_EQ(rgb(shown, left + 5, top + 10), 0xEBEBEBu);
}

// The duplex band: nothing on side 0; on either side a grey band over the first 50 mm of the
// draw area across the media, its whole length along it.
TEST_F(PreviewPaintTest, DuplexBand)
{
    auto v = viewer(300, 200);
    rip::PainterDuplexPrintLine band;
    band.setDrawArea(cmn::RectDouble(10.0, 20.0, 200.0, 100.0));
    const QImage empty = render(*v, {});
    EXPECT_EQ(render(*v, {&band}), empty);
    for (int side : {1, 2}) {
        band.setPrintSide(side);
        const QImage shown = render(*v, {&band});
        EXPECT_EQ(rgb(shown, 300 - 10 - 25, 200 - 20 - 50), 0xB4B4B4u) << side;
        EXPECT_EQ(rgb(shown, 300 - 10 - 55, 200 - 20 - 50), 0xEBEBEBu) << side;
        EXPECT_EQ(rgb(shown, 300 - 10 - 25, 200 - 20 - 105), 0xEBEBEBu) << side;
    }
}

// Roll media is white from its bottom edge to the top of what is drawn, however far up the
// drawing area lies; sheet media ends at its top edge.
TEST_F(PreviewPaintTest, RollMediaReachesTheTopAfterScrolling)
{
    auto v = viewer(300, 400);
    v->setUseClip(true);
    rip::PainterMediaSize media;
    media.setPrintArea(cmn::RectDouble(0.0, 50.0, 200.0, 0.0), true);
    v->addPainter(&media);
    // The part a scrolled view shows: rows 100 to 150 of the viewer.
    QImage part(300, 50, QImage::Format_RGB32);
    v->render(&part, QPoint(), QRegion(0, 100, 300, 50));
    EXPECT_EQ(v->getDrawArea().top(), 99);
    EXPECT_EQ(rgb(part, 200, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb(part, 200, 49), 0xFFFFFFu);
    EXPECT_EQ(rgb(part, 50, 20), 0xEBEBEBu);
    media.setPrintArea(cmn::RectDouble(0.0, 50.0, 200.0, 100.0), false);
    v->render(&part, QPoint(), QRegion(0, 100, 300, 50));
    EXPECT_EQ(rgb(part, 200, 20), 0xEBEBEBu);
}

} // namespace

// The label lines are drawn as a band along the image's far side, as wide as the image: three
// lines of 2 mm over a 40 x 20 mm job.
TEST_F(PreviewPaintTest, TheLabelBandIsAsWideAsTheImage)
{
    const auto job = jobs({Shape{0.0, 0.0, 40.0, 20.0, QColor(10, 20, 200), 1, [](rip::XmlEdit& e) {
                                     e.setLabelPrint(true);
                                     e.setLabelSize(2.0);
                                     e.setPrintLabelStringLine(3);
                                 }}})
                         .first();
    auto v = viewer(100, 50, Qt::white);
    auto painter = painterOf(job);
    const QImage shown = render(*v, {painter.get()});
    int bandRows = 0;
    for (int y = 0; y < 50; ++y) {
        int band = 0;
        int image = 0;
        for (int x = 0; x < 100; ++x) {
            const QRgb c = rgb(shown, x, y);
            band += c != 0xFFFFFFu && c != 0x0A14C8u ? 1 : 0;
            image += c == 0x0A14C8u ? 1 : 0;
        }
        if (band > 0 && image == 0) {
            ++bandRows;
            EXPECT_EQ(band, 40) << "row " << y;
        }
    }
    EXPECT_EQ(bandRows, 6);
}
