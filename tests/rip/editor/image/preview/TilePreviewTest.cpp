// The tile division preview of the tiling tab: its gesture geometry as plain functions, its
// painters on an unshown viewer, and the shown panel driven by real mouse and key events
// through QTest, reporting to a recording tiling tab.

#include "PreviewTestSupport.h"

#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbPainterTileDivision.h"
#include "rip/editor/image/preview/AbPainterTileIndicator.h"
#include "rip/editor/image/preview/PainterTileSelNo.h"
#include "rip/editor/image/preview/PainterTileWork.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/editor/image/preview/TileJobPrevPanel.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/viewer/ScaleViewerPanel.h"

#include "cmn/widgets/StoppableComboBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using previewtest::L;
using previewtest::PreviewTest;
using previewtest::Shape;
using rip::TileDivision;
using rip::TilePreviewPanel;

// An unshown viewer of that size at 1 dot per mm.
std::unique_ptr<rip::StrategicViewer> mmViewer(int width = 300, int height = 200)
{
    auto v = std::make_unique<rip::StrategicViewer>();
    v->resize(width, height);
    v->setDpi(std::make_shared<cmn::DimDouble>(25.4, 25.4));
    return v;
}

TileDivision division(const QList<double>& widths, const QList<double>& heights, const cmn::RectDouble& work)
{
    TileDivision d;
    d.scanCount = int(widths.size());
    d.feedCount = int(heights.size());
    d.widths = widths;
    d.heights = heights;
    d.work = work;
    return d;
}

// ----- geometry

// Each index bounds one value of the work area by the job's size with strict comparisons;
// the whole check bounds every value and then pushes the offsets back inside.
TEST(TileGeometryTest, WorkValuesStayInsideTheJob)
{
    const cmn::DimDouble s(100.0, 50.0);
    const struct
    {
        int idx;
        cmn::RectDouble in;
        cmn::RectDouble out;
    } cases[] = {
        {TilePreviewPanel::IDX_WIDTH, {10, 0, -5, 10}, {10, 0, 0, 10}},
        {TilePreviewPanel::IDX_WIDTH, {10, 0, 95, 10}, {10, 0, 90, 10}},
        {TilePreviewPanel::IDX_WIDTH, {10, 0, 90, 10}, {10, 0, 90, 10}},
        {TilePreviewPanel::IDX_HEIGHT, {0, 20, 10, 40}, {0, 20, 10, 30}},
        {TilePreviewPanel::IDX_HEIGHT, {0, 20, 10, -1}, {0, 20, 10, 0}},
        {TilePreviewPanel::IDX_WIDTH_OFFSET, {-3, 0, 40, 10}, {0, 0, 40, 10}},
        {TilePreviewPanel::IDX_WIDTH_OFFSET, {70, 0, 40, 10}, {60, 0, 40, 10}},
        {TilePreviewPanel::IDX_HEIGHT_OFFSETT, {0, 45, 10, 10}, {0, 40, 10, 10}},
        {TilePreviewPanel::IDX_HEIGHT_OFFSETT, {0, -2, 10, 10}, {0, 0, 10, 10}},
        {TilePreviewPanel::IDX_ALL, {-1, -1, 150, 70}, {0, 0, 100, 50}},
        {TilePreviewPanel::IDX_ALL, {80, 45, 40, 10}, {60, 40, 40, 10}},
    };
    for (const auto& c : cases) {
        cmn::RectDouble w = c.in;
        TilePreviewPanel::crctWorkValue(w, c.idx, s);
        EXPECT_EQ(w, c.out) << "index " << c.idx << " from " << c.in.getX() << ", " << c.in.getY() << ", "
                            << c.in.getWidth() << ", " << c.in.getHeight();
    }
}

// The corners of the work area move its edges: an edge dragged past the opposite one leaves
// nothing at the opposite edge; the right-bottom corner dragged beyond the job's own corner
// keeps the far edges and stops at offset 0.
TEST(TileGeometryTest, DraggedCornersMoveTheirEdges)
{
    const cmn::DimDouble s(100.0, 50.0);
    const struct
    {
        const char* what;
        int corner;
        double dw;
        double dh;
        cmn::RectDouble out;
    } cases[] = {
        {"left-top grows", TilePreviewPanel::WORK_SIZE_CHANGE_LT, 5, 5, {10, 10, 45, 25}},
        {"left edge past the right edge", TilePreviewPanel::WORK_SIZE_CHANGE_LT, -60, 0, {10, 10, 0, 20}},
        {"left edge beyond the job", TilePreviewPanel::WORK_SIZE_CHANGE_LB, 80, 0, {10, 10, 90, 20}},
        {"right-bottom beyond the job's corner", TilePreviewPanel::WORK_SIZE_CHANGE_RB, -30, -30, {0, 0, 50, 30}},
        {"right edge past the left edge", TilePreviewPanel::WORK_SIZE_CHANGE_RB, 70, 0, {50, 10, 0, 20}},
        {"bottom edge past the top edge", TilePreviewPanel::WORK_SIZE_CHANGE_LB, 0, 25, {10, 30, 40, 0}},
        {"right-top", TilePreviewPanel::WORK_SIZE_CHANGE_RT, 4, 3, {14, 10, 36, 23}},
    };
    for (const auto& c : cases) {
        cmn::RectDouble w(10, 10, 40, 20);
        TilePreviewPanel::changeWorkSize(w, c.corner, c.dw, c.dh, s);
        EXPECT_EQ(w, c.out) << c.what;
    }
}

// A press picks the first line within 7 dots and the first corner within 10 dots (LT, LB,
// RB, RT), else the inside moves the area; a tile is hit on its dot rectangle less one.
TEST(TileGeometryTest, PressesPickLinesCornersAndTiles)
{
    auto v = mmViewer();
    // Columns 10 and 5 mm wide from x 20: lines at 30 and 35 mm, dots 270 - 1 and 265 - 1.
    const TileDivision d = division({10, 5}, {30}, {20, 0, 15, 30});
    const struct
    {
        int x;
        int line;
    } lines[] = {{266, 0}, {262, 0}, {276, 0}, {258, 1}, {257, 1}, {256, -1}, {277, -1}};
    for (const auto& c : lines)
        EXPECT_EQ(TilePreviewPanel::hitLine(v.get(), d, true, QPoint(c.x, 100)), c.line) << c.x;
    EXPECT_EQ(TilePreviewPanel::hitLine(v.get(), d, false, QPoint(0, 200 - 30 - 1 + 7)), 0);

    // A work area 15 x 15 mm at (20, 20): its corners lie 15 dots apart.
    const cmn::RectDouble w(20, 20, 15, 15);
    const struct
    {
        QPoint p;
        int mode;
        int corner;
    } presses[] = {
        {{265, 172}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_LT},
        {{265, 176}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_LB},
        {{272, 180}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_LB},
        {{290, 180}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_RB},
        {{290, 160}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_RT},
        // Within 10 dots of all four corners, and of RB and RT only.
        {{272, 172}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_LT},
        {{276, 173}, TilePreviewPanel::WORK_CHANGE_SIZE, TilePreviewPanel::WORK_SIZE_CHANGE_RB},
        {{254, 150}, TilePreviewPanel::WORK_CHANGE_NONE, 0},
    };
    for (const auto& c : presses) {
        const TilePreviewPanel::WorkHit hit = TilePreviewPanel::workHitOf(v.get(), w, c.p);
        EXPECT_EQ(hit.mode, c.mode) << c.p.x() << ", " << c.p.y();
        if (c.mode == TilePreviewPanel::WORK_CHANGE_SIZE) {
            EXPECT_EQ(hit.corner, c.corner) << c.p.x() << ", " << c.p.y();
        }
    }
    // Far from every corner but inside: a move.
    EXPECT_EQ(TilePreviewPanel::workHitOf(v.get(), cmn::RectDouble(20, 20, 60, 60), QPoint(250, 150)).mode,
              TilePreviewPanel::WORK_CHANGE_POS);

    // Tile (2, 1) of the columns above: x 30..35 mm, dots 265..270 less one.
    EXPECT_EQ(TilePreviewPanel::tileAt(v.get(), d, QPoint(264, 190)), QPoint(2, 1));
    EXPECT_EQ(TilePreviewPanel::tileAt(v.get(), d, QPoint(269, 190)), QPoint(1, 1));
    EXPECT_EQ(TilePreviewPanel::tileAt(v.get(), d, QPoint(200, 190)), std::nullopt);
}

// Q, A, Z and X stay on the inner lines: bound below by 0, then above by count - 2, so one
// row or column gives -1 either way. The steps of the inch unit are a tenth of an inch and up.
TEST(TileGeometryTest, KeyLinesAndSteps)
{
    const struct
    {
        int current;
        int delta;
        int count;
        int line;
    } cases[] = {{0, 1, 1, -1}, {0, -1, 1, -1}, {0, 1, 3, 1}, {1, 1, 3, 1}, {0, -1, 3, 0}, {5, -1, 3, 1}, {-1, 1, 3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TilePreviewPanel::keyLine(c.current, c.delta, c.count), c.line)
            << c.current << " " << c.delta << " " << c.count;
    EXPECT_EQ(TilePreviewPanel::movementLabels(), (QStringList{"0.01", "0.1", "1", "10", "100"}));
    EXPECT_EQ(TilePreviewPanel::movementSteps(1), (QList<double>{0.254, 2.54, 25.4, 254.0, 2540.0}));
    EXPECT_EQ(TilePreviewPanel::movementSteps(0), (QList<double>{0.01, 0.1, 1.0, 10.0, 100.0}));
    EXPECT_EQ(TilePreviewPanel::movementDecimals(), (QList<int>{2, 1, 0, 0, 0}));
}

// The five print orders number 3 x 2 tiles along scan first; the specified order follows the
// print list and leaves the others unnumbered.
TEST(TileGeometryTest, TileNumbersOfThePrintOrders)
{
    const auto numbers = [](int order, const QList<QPoint>& list) {
        QList<int> n;   // bottom row right to left, then the top row
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                n.append(TileDivision::tileNumber(order, i, j, 3, 2, list));
        return n;
    };
    EXPECT_EQ(numbers(0, {}), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbers(1, {}), (QList<int>{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(numbers(2, {}), (QList<int>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(numbers(3, {}), (QList<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(numbers(4, {QPoint(2, 1), QPoint(1, 1)}), (QList<int>{2, 1, 0, 0, 0, 0}));
}

// ----- painters

class TilePainterTest : public PreviewTest
{
protected:
    // A job 200 x 100 mm tiled into the given columns and rows over the work area.
    std::shared_ptr<rip::EditJobStructure> tiledJob(const QList<double>& widths, const QList<double>& heights,
                                                    const cmn::RectDouble& work, int order = 0,
                                                    const QList<QPoint>& printed = {})
    {
        Shape shape{0.0, 0.0, 200.0, 100.0};
        shape.picture = plain(QColor(255, 255, 0), QSize(200, 100));
        shape.more = [=](rip::XmlEdit& e) { tile(e, widths, heights, work, order, printed); };
        return jobs({shape}).first();
    }

    // The colours other than the background on an image.
    static QSet<QRgb> coloursOf(const QImage& image, QRgb background = 0xFFFFFF)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (rgb(image, x, y) != background)
                    colours.insert(rgb(image, x, y));
        return colours;
    }
};

// With one row and column the indicators show only the two red work-edge markers; with a work
// area of no width nothing at all. In tile mode every division marker is filled, in size mode
// the current line's marker is an outline.
TEST_F(TilePainterTest, IndicatorMarkers)
{
    auto strip = viewer(300, 25, Qt::white);
    const auto job = tiledJob({200}, {100}, {0, 0, 200, 100});
    rip::PainterTileIndicatorHMm h(job);
    EXPECT_EQ(coloursOf(render(*strip, {&h})), (QSet<QRgb>{0xFF0000}));
    // Both markers: at the right edge (dot 299) and the left edge (dot 99).
    const QImage two = render(*strip, {&h});
    EXPECT_EQ(rgb(two, 299, 5), 0xFF0000u);
    EXPECT_EQ(rgb(two, 99, 5), 0xFF0000u);

    job->getEditParam()->getTileWorkSize()->setWidth(0.0);
    EXPECT_TRUE(coloursOf(render(*strip, {&h})).isEmpty());

    const auto three = tiledJob({50, 50, 100}, {100}, {0, 0, 200, 100});
    rip::PainterTileIndicatorHMm marks(three);
    marks.setMovingLine(1);
    // Lines 0 and 1 at 50 and 100 mm: dots 249 and 199; a marker's middle is at row 5.
    marks.setOperateMode(rip::AbPainterTileIndicator::MODE_OPERATE_SELECT);
    QImage image = render(*strip, {&marks});
    EXPECT_EQ(rgb(image, 249, 5), 0xBF7FBFu);
    EXPECT_EQ(rgb(image, 199, 5), 0xBF7FBFu);
    marks.setOperateMode(rip::AbPainterTileIndicator::MODE_OPERATE_WORK);
    image = render(*strip, {&marks});
    EXPECT_EQ(rgb(image, 249, 5), 0xBF7FBFu);
    EXPECT_EQ(rgb(image, 199, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(image, 199, 2), 0xBF7FBFu);

    // The vertical strip points its markers at the viewer from the left.
    auto column = viewer(25, 200, Qt::white);
    rip::PainterTileIndicatorVMm v(three);
    EXPECT_EQ(rgb(render(*column, {&v}), 5, 199), 0xFF0000u);   // the bottom work edge at 0 mm
}

// The labels: mm or inches with the decimals of the step; a 25.4 mm column is 1 inch.
TEST_F(TilePainterTest, IndicatorLabels)
{
    const auto job = tiledJob({25.4, 174.6}, {100}, {0, 0, 200, 100});
    rip::PainterTileIndicatorHInch inch(job);
    rip::PainterTileIndicatorVMm mm(job);
    inch.setDispDecimal(2);
    mm.setDispDecimal(1);
    EXPECT_EQ(inch._getDivStr(25.4), L("1.0"));
    EXPECT_EQ(inch._getDivStr(26.0), L("1.02"));
    EXPECT_EQ(mm._getDivStr(25.44), L("25.4"));
    // With labels the strip is a plain picture with blue text over each column.
    auto strip = viewer(300, 25, Qt::white);
    inch.setDivValDrawing(true);
    EXPECT_TRUE(coloursOf(render(*strip, {&inch})).contains(0x0000FF));
}

// Numbers stand in white boxes at the tiles' centres; a tile too narrow for its number shows
// none, and only while numbering is on.
TEST_F(TilePainterTest, TileNumbers)
{
    auto v = viewer(300, 200, Qt::white);
    const auto job = tiledJob({100, 3, 97}, {100}, {0, 0, 200, 100});
    rip::PainterTileSelNo numbers(job);
    EXPECT_TRUE(coloursOf(render(*v, {&numbers})).isEmpty());
    numbers.setTileSelNoDrawing(true);
    const QImage image = render(*v, {&numbers});
    // Tile 1 at x 200..300 dots (right) has its box; tile 2 is 3 mm wide: none on its column.
    bool black = false;
    for (int x = 230; x < 270; ++x)
        for (int y = 130; y < 170; ++y)
            black = black || rgb(image, x, y) == 0;
    EXPECT_TRUE(black);
    for (int y = 0; y < 200; ++y)
        EXPECT_EQ(rgb(image, 198, y), 0xFFFFFFu) << y;
}

// The work frame, the division lines and the XOR indicator painted twice restore the strip
// and the picture byte for byte.
TEST_F(TilePainterTest, XorPaintersEraseThemselves)
{
    const auto job = tiledJob({50, 50, 100}, {40, 60}, {10, 5, 180, 90});
    auto v = viewer(300, 200, Qt::white);
    rip::TileJobPainter picture(job);
    const QImage plainImage = render(*v, {&picture});
    rip::PainterTileWork work(job);
    rip::PainterTileDivisionScan scan(job);
    rip::PainterTileDivisionFeed feed(job);
    const QImage drawn = render(*v, {&picture, &work, &scan, &feed});
    EXPECT_NE(drawn, plainImage);
    EXPECT_EQ(render(*v, {&picture, &work, &scan, &feed, &feed, &scan, &work}), plainImage);
    // From a draw start on only the later lines toggle.
    scan.setDrawStart(1);
    const QImage later = render(*v, {&picture, &scan});
    EXPECT_EQ(rgb(later, int(v->convDoubleXToDot(60.0) - 1), 100), rgb(plainImage, int(v->convDoubleXToDot(60.0) - 1), 100));
    EXPECT_NE(rgb(later, int(v->convDoubleXToDot(110.0) - 1), 100), rgb(plainImage, int(v->convDoubleXToDot(110.0) - 1), 100));

    auto strip = viewer(300, 25, Qt::white);
    rip::PainterTileIndicatorHMm h(job);
    const QImage empty = render(*strip, {});
    EXPECT_EQ(render(*strip, {&h, &h}), empty);
}

// ----- the panel

// What the preview reported to the tiling tab, in order.
class RecordingTileMediator final : public rip::IfTileMediator
{
public:
    void reportCancelTile() override { add("cancel"); }
    void reportChangeCorner() override { add("corner"); }
    void reportChangeEdge() override { add("edge"); }
    void reportChangeFeedDivIndex(int) override { add("feedIndex"); }
    void reportChangeFeedDivInterval() override { add("feedInterval"); }
    void reportChangeOverlap() override { add("overlap"); }
    void reportChangeOverlapLength() override { add("overlapLength"); }
    void reportChangePrintCutline() override { add("cutline"); }
    void reportChangePrintNumber() override { add("number"); }
    void reportChangePrintOrder() override { add("order"); }
    void reportChangePrintParting() override { add("parting"); }
    void reportChangeScanDivIndex(int) override { add("scanIndex"); }
    void reportChangeScanDivInterval() override { add("scanInterval"); }
    void reportChangeTileMove() override { add("tileMove"); }
    void reportChangeTilePrevDivInterval() override { add("divInterval"); }
    void reportChangeTilePrevFeedDivIndex(int index) override { add("feedLine " + QString::number(index)); }
    void reportChangeTilePrevPrintTileNo() override { add("printTile"); }
    void reportChangeTilePrevScanDivIndex(int index) override { add("scanLine " + QString::number(index)); }
    void reportChangeTilePrevWorkOffset() override { add("workOffset"); }
    void reportChangeTilePrevWorkSize() override { add("workSize"); }
    void reportChangeTileRotate() override { add("rotate"); }
    void reportChangeWorkOffset() override { add("tabWorkOffset"); }
    void reportChangeWorkSize() override { add("tabWorkSize"); }
    void reportCrctFeedPosition() override { add("crctFeed"); }
    void reportCrctScanPosition() override { add("crctScan"); }
    void reportCrctSelection() override { add("crctSelection"); }
    void reportPressDivideAppllied() override { add("divide"); }
    void reportPressInit() override { add("init"); }
    void reportPressPrintOrderClear() override { add("orderClear"); }

    void add(const QString& report) { reports.append(report); }
    QStringList reports;
};

// Paints nothing and counts the full repaints of the surface it stands on.
class CountingPainter final : public rip::AbStrategicViewerPainter
{
public:
    void paint(rip::StrategicViewer*, QPainter&) override { ++paints; }
    int paints = 0;
};

class TilePreviewPanelTest : public TilePainterTest
{
protected:
    void TearDown() override
    {
        preview.reset();
        TilePainterTest::TearDown();
    }

    // The tiling tab's preview, shown, on a job tiled into the columns and rows.
    void open(const QList<double>& widths, const QList<double>& heights, const cmn::RectDouble& work, int order = 0,
              const QList<QPoint>& printed = {})
    {
        job = tiledJob(widths, heights, work, order, printed);
        preview = std::make_unique<TilePreviewPanel>(&mediator, L("pl_____tp"));
        preview->resize(700, 500);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        preview->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(preview.get()));
        preview->forceSetTarget(job);
        preview->forceDisp();
        QApplication::processEvents();
        mediator.reports.clear();
    }

    rip::ScaleViewerPanel* panel() const { return preview->getPreviewPanel()->getViewerPanel(); }
    rip::StrategicViewer* viewerOf() const { return panel()->getViewer(); }
    rip::StrategicViewer* indicatorV() const { return panel()->getIndicatorV(); }
    rip::StrategicViewer* indicatorH() const { return panel()->getIndicatorH(); }
    rip::XmlEdit& edit() const { return *job->getEditParam(); }
    double mmPerDot() const { return 25.4 / viewerOf()->getDpi()->getWidth(); }

    void choose(const char* name)
    {
        auto* button = static_cast<QAbstractButton*>(preview->getComponentMapper().getComponent(L(name)));
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    void step(int index)
    {
        static_cast<cmn::StoppableComboBox*>(preview->getComponentMapper().getComponent(L(TilePreviewPanel::CMB_MOVEMENT)))
            ->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // The dot of division line i on its indicator.
    QPoint feedLineAt(int i) const
    {
        const TileDivision d = TileDivision::of(edit());
        return QPoint(12, int(indicatorV()->convDoubleYToDot(d.feedLine(i)) - 1));
    }
    QPoint scanLineAt(int i) const
    {
        const TileDivision d = TileDivision::of(edit());
        return QPoint(int(indicatorH()->convDoubleXToDot(d.scanLine(i)) - 1), 12);
    }
    QPoint dotOf(double x, double y) const
    {
        const cmn::PtDouble p = viewerOf()->convPointToDot(cmn::PtDouble(x, y));
        return QPoint(int(p.getX()), int(p.getY()));
    }

    // What the surfaces show now equals a full repaint of the same state, and the drag steps
    // caused no full repaint of the viewer.
    void expectScreensAsRepainted()
    {
        const char* names[] = {"viewer", "feed indicator", "scan indicator"};
        int n = 0;
        for (rip::StrategicViewer* v : {viewerOf(), indicatorV(), indicatorH()}) {
            const QImage shown = v->getScreenImage();
            v->grab();
            const QImage full = v->getScreenImage();
            int differing = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < std::min(shown.height(), full.height()); ++y)
                for (int x = 0; x < std::min(shown.width(), full.width()); ++x)
                    if (shown.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                        first = QPoint(x, y);
            EXPECT_EQ(shown.size(), full.size()) << names[n];
            EXPECT_EQ(differing, 0) << names[n] << ": first at " << first.x() << ", " << first.y();
            ++n;
        }
    }

    void drag(QWidget* on, const QPoint& from, const QList<QPoint>& steps)
    {
        QTest::mousePress(on, Qt::LeftButton, {}, from);
        for (const QPoint& p : steps)
            QTest::mouseMove(on, p);
        QTest::mouseRelease(on, Qt::LeftButton, {}, steps.isEmpty() ? from : steps.last());
    }

    double feed(int j) const { return edit().getTileFeedPositions()->at(j).value_or(-1); }
    double scan(int i) const { return edit().getTileScanPositions()->at(i).value_or(-1); }

    RecordingTileMediator mediator;
    std::unique_ptr<TilePreviewPanel> preview;
    std::shared_ptr<rip::EditJobStructure> job;
};

// A feed line picked on the indicator and dragged up heightens its row at every step, each
// step corrected by the tab; the release reports nothing; the screen is the full picture.
TEST_F(TilePreviewPanelTest, FeedLineDraggedOnTheIndicator)
{
    open({100, 100}, {40, 60}, {0, 0, 200, 100});
    CountingPainter counter;
    viewerOf()->addPainter(&counter);
    const QPoint at = feedLineAt(0);
    drag(indicatorV(), at + QPoint(0, 3), {at + QPoint(0, -2), at + QPoint(0, -7)});
    EXPECT_EQ(mediator.reports, (QStringList{"feedLine 0", "crctFeed", "crctSelection", "divInterval", "crctFeed",
                                             "crctSelection", "divInterval"}));
    EXPECT_NEAR(feed(0), 40.0 + 10 * mmPerDot(), 1e-9);
    EXPECT_EQ(counter.paints, 0);
    viewerOf()->removePainter(&counter);
    expectScreensAsRepainted();

    // With the sizes off the indicator is drawn in XOR from the line on: still the same picture.
    choose(TilePreviewPanel::CHK_DIV_DISP);
    mediator.reports.clear();
    drag(indicatorV(), feedLineAt(0), {feedLineAt(0) + QPoint(0, 4)});
    EXPECT_EQ(mediator.reports, (QStringList{"feedLine 0", "crctFeed", "crctSelection", "divInterval"}));
    expectScreensAsRepainted();
}

// The far edge of the work area follows the mouse for one step only; a press within 7 dots of
// two lines picks the lower one; a press on no line changes nothing.
TEST_F(TilePreviewPanelTest, ScanLinesOnTheIndicator)
{
    open({90, 90}, {100}, {0, 0, 180, 100});
    const QPoint edge = scanLineAt(1);
    drag(indicatorH(), edge, {edge + QPoint(-3, 0), edge + QPoint(-6, 0), edge + QPoint(-9, 0)});
    EXPECT_EQ(mediator.reports, (QStringList{"scanLine 1", "crctScan", "crctSelection", "divInterval"}));
    EXPECT_NEAR(scan(1), 90.0 + 3 * mmPerDot(), 1e-9);
    expectScreensAsRepainted();

    mediator.reports.clear();
    QTest::mouseClick(indicatorH(), Qt::LeftButton, {}, scanLineAt(0) + QPoint(30, 0));
    EXPECT_TRUE(mediator.reports.isEmpty());
    EXPECT_EQ(preview->getScanDivIndex(), 1);
}

// Keys in size mode: Q, A, Z and X pick inner lines, the arrows move the current line by the
// step; with one row Q and A give -1 and Up and Down do nothing; tile mode ignores keys.
TEST_F(TilePreviewPanelTest, KeysPickAndMoveLines)
{
    open({50, 50, 100}, {100}, {0, 0, 200, 100});
    panel()->setFocus();
    step(3);   // "10"
    QTest::keyClick(panel(), Qt::Key_Z);
    QTest::keyClick(panel(), Qt::Key_Left);
    QTest::keyClick(panel(), Qt::Key_Q);
    QTest::keyClick(panel(), Qt::Key_Up);
    QTest::keyClick(panel(), Qt::Key_Right);
    EXPECT_EQ(mediator.reports, (QStringList{"scanLine 1", "crctScan", "crctSelection", "divInterval", "feedLine -1",
                                             "crctScan", "crctSelection", "divInterval"}));
    EXPECT_DOUBLE_EQ(scan(1), 50.0);   // +10 then -10
    EXPECT_DOUBLE_EQ(feed(0), 100.0);
    expectScreensAsRepainted();

    mediator.reports.clear();
    QTest::keyClick(panel(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(scan(1), 60.0);
    choose(TilePreviewPanel::RDO_MOUSE_TILE);
    mediator.reports.clear();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_X, Qt::Key_Q})
        QTest::keyClick(panel(), key);
    EXPECT_TRUE(mediator.reports.isEmpty());
    EXPECT_DOUBLE_EQ(scan(1), 60.0);
}

// In inch units the largest step moves a line by 2540 mm (the tab's correction bounds it).
TEST_F(TilePreviewPanelTest, InchStepOfOneHundred)
{
    i_env->setLengthUnit(1);
    open({100, 100}, {100}, {0, 0, 200, 100});
    step(4);
    panel()->setFocus();
    QTest::keyClick(panel(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(scan(0), 2640.0);
}

// The work area moved by its inside and resized by a corner, each drag step reported; the
// release ends the drag without a report, and the screen is the full picture.
TEST_F(TilePreviewPanelTest, WorkAreaMovedAndResized)
{
    open({80, 80}, {40, 40}, {40, 10, 160, 80});
    CountingPainter counter;
    viewerOf()->addPainter(&counter);
    const QPoint inside = dotOf(100, 50);
    drag(viewerOf(), inside, {inside + QPoint(-4, 0), inside + QPoint(-8, -2)});
    EXPECT_EQ(mediator.reports, (QStringList{"workOffset", "workOffset"}));
    EXPECT_NEAR(edit().getTileWorkSize()->getX(), 40.0, 1e-9);   // already at the job's left edge
    EXPECT_NEAR(edit().getTileWorkSize()->getY(), 10.0 + 2 * mmPerDot(), 1e-9);
    EXPECT_EQ(preview->getWorkChangeMode(), TilePreviewPanel::WORK_CHANGE_NONE);
    expectScreensAsRepainted();

    mediator.reports.clear();
    const cmn::RectDouble w = *edit().getTileWorkSize();
    const QPoint rb = dotOf(w.getX(), w.getY());
    drag(viewerOf(), rb, {rb + QPoint(3, 0)});
    EXPECT_EQ(mediator.reports, (QStringList{"crctScan", "crctFeed", "workSize"}));
    EXPECT_NEAR(edit().getTileWorkSize()->getX(), w.getX() - 3 * mmPerDot(), 1e-9);
    EXPECT_NEAR(edit().getTileWorkSize()->getWidth(), w.getWidth() + 3 * mmPerDot(), 1e-9);
    EXPECT_EQ(counter.paints, 0);
    viewerOf()->removePainter(&counter);
    expectScreensAsRepainted();
}

// In tile mode a click adds a tile of the specified print list once; a tile already listed,
// or another print order, changes and reports nothing.
TEST_F(TilePreviewPanelTest, TileModeAddsTilesToPrint)
{
    open({100, 100}, {50, 50}, {0, 0, 200, 100}, rip::XmlEdit::IDX_TILE_PRINT_SPECIFY, {QPoint(1, 1)});
    choose(TilePreviewPanel::RDO_MOUSE_TILE);
    QTest::mouseClick(viewerOf(), Qt::LeftButton, {}, dotOf(150, 75));
    QTest::mouseClick(viewerOf(), Qt::LeftButton, {}, dotOf(150, 75));
    QTest::mouseClick(viewerOf(), Qt::LeftButton, {}, dotOf(50, 25));
    EXPECT_EQ(mediator.reports, (QStringList{"printTile"}));
    EXPECT_EQ(*edit().getTilePrintTile(), (rip::XmlEdit::TileList{QPoint(1, 1), QPoint(2, 2)}));
    // Presses on the indicators do nothing in tile mode.
    QTest::mouseClick(indicatorH(), Qt::LeftButton, {}, scanLineAt(0));
    EXPECT_EQ(mediator.reports, (QStringList{"printTile"}));

    edit().setTilePrintOrder(rip::XmlEdit::IDX_TILE_PRINT_RB_LT);
    QTest::mouseClick(viewerOf(), Qt::LeftButton, {}, dotOf(150, 25));
    EXPECT_EQ(mediator.reports, (QStringList{"printTile"}));
    EXPECT_EQ(edit().getTilePrintTile()->size(), 2);
}

// The tab's pick of a line repaints the indicator only when the line changes; the focus frame
// follows the focus.
TEST_F(TilePreviewPanelTest, TabPicksLinesAndFocus)
{
    open({50, 50, 100}, {100}, {0, 0, 200, 100});
    preview->forceSetScanDivIndex(1);
    const QImage first = indicatorH()->getScreenImage();
    expectScreensAsRepainted();
    preview->forceSetScanDivIndex(1);
    EXPECT_EQ(indicatorH()->getScreenImage(), first);
    preview->forceSetScanDivIndex(0);
    EXPECT_NE(indicatorH()->getScreenImage(), first);

    QTest::mouseClick(viewerOf(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(panel()->hasFocus());
    EXPECT_TRUE(panel()->getFocusImage());
    QWidget other;
    other.show();
    other.activateWindow();
    other.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(panel()->getFocusImage());
}

// Resizing the preview refits the job with one resolution for both axes and redraws it.
TEST_F(TilePreviewPanelTest, ResizeRefits)
{
    open({100, 100}, {100}, {0, 0, 200, 100});
    const double before = viewerOf()->getDpi()->getWidth();
    preview->resize(400, 400);
    QApplication::processEvents();
    const double after = viewerOf()->getDpi()->getWidth();
    EXPECT_LT(after, before);
    EXPECT_EQ(viewerOf()->getDpi()->getHeight(), after);
    EXPECT_EQ(viewerOf()->getPainters().size(), 5);
}

} // namespace
