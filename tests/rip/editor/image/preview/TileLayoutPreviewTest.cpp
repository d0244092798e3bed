// The tile layout preview of the tiling tab as the tab meets it: made by the factory for the
// editor's roll printer, shown, and driven by real mouse, wheel and key events through QTest,
// reporting to a recording tiling tab.

#include "PreviewTestSupport.h"

#include "rip/editor/image/IfTileLayoutMediator.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/instance/ClassUtil.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"

#include "cmn/widgets/StoppableComboBox.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using previewtest::L;
using previewtest::PreviewTest;
using previewtest::Shape;

// What the preview reported to the tiling tab, in order; no tile is (0, 0).
class RecordingTileLayoutMediator final : public rip::IfTileLayoutMediator
{
public:
    void reportChangePrevMove() override { reports.append(L("move")); }
    void reportChangePrevSelected(const QPoint& tile) override
    {
        reports.append(QStringLiteral("selected %1,%2").arg(tile.x()).arg(tile.y()));
    }
    void reportEndPrevMotion() override { reports.append(L("end")); }
    void reportShowAdvice(const QString&) override { reports.append(L("advice")); }
    QStringList reports;
};

class TileLayoutPreviewTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        rip::LayoutPreviewFactory::registerClasses();
    }

    void TearDown() override
    {
        preview.reset();
        PreviewTest::TearDown();
    }

    // A job of two 100 x 100 mm tiles placed freely at (100, 100) and (300, 150), shown on the
    // roll printer's tile layout preview with the tab's limits and the free location on.
    void open(bool free = true)
    {
        Shape shape{0.0, 0.0, 200.0, 100.0};
        shape.picture = plain(QColor(0, 200, 255), QSize(200, 100));
        shape.more = [](rip::XmlEdit& e) {
            tile(e, {100.0, 100.0}, {100.0}, {0.0, 0.0, 200.0, 100.0}, rip::XmlEdit::IDX_TILE_PRINT_SPECIFY,
                 {{1, 1}, {2, 1}});
            e.setTilePrintNumber(true);
            e.setTileFreeLocation(true);
        };
        shape.tiles = {{QPoint(1, 1), cmn::PtDouble(100.0, 100.0)}, {QPoint(2, 1), cmn::PtDouble(300.0, 150.0)}};
        made = jobs({shape});
        rip::AbLayoutPreviewPanel* made_preview = rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp"));
        tiles = dynamic_cast<rip::AbVrTileLayPrevPanel*>(made_preview);
        preview.reset(made_preview);
        ASSERT_NE(tiles, nullptr);
        preview->forceSetMoveScanLimit(-5000.0, 5000.0);
        preview->forceSetMoveFeedLimit(-50000.0, 100000.0);
        preview->resize(700, 500);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        tiles->forceSetFreeLocation(free);
        target();
        mediator.reports.clear();
    }

    // What the tab does when it sets its target and redisplays.
    void target()
    {
        preview->forceSetTarget(area, layout, print, made);
        preview->forceDisp();
        QApplication::processEvents();
    }

    rip::StrategicViewer* viewer() const { return preview->getPreviewPanel()->getViewer(); }
    QWidget* keys() const { return preview->getPreviewPanel()->getViewerSpnPanel(); }

    rip::JobPainterTile* painter() const
    {
        return dynamic_cast<rip::JobPainterTile*>(preview->getJobPainterMapper().getJobPainter(made[0]->getSubDir()));
    }
    QPoint centreOf(const QPoint& tile) const
    {
        const QRectF r = painter()->getJobRect(viewer(), tile);
        return (r.center() + QPointF(viewer()->getDrawArea().topLeft())).toPoint();
    }
    cmn::PtDouble offsetOf(const QPoint& tile) const
    {
        rip::PositionJob& position = made[0]->getPositionJob();
        return *position.getPosition(position.getTileIndex(tile)).getOffset();
    }
    double mmPerDot() const { return 25.4 / viewer()->getDpi()->getWidth(); }

    void drag(const QPoint& from, const QList<QPoint>& steps)
    {
        QTest::mousePress(viewer(), Qt::LeftButton, {}, from);
        for (const QPoint& p : steps)
            QTest::mouseMove(viewer(), p);
        QTest::mouseRelease(viewer(), Qt::LeftButton, {}, steps.isEmpty() ? from : steps.last());
    }

    RecordingTileLayoutMediator mediator;
    std::unique_ptr<rip::AbLayoutPreviewPanel> preview;
    rip::AbVrTileLayPrevPanel* tiles = nullptr;
    QList<std::shared_ptr<rip::EditJobStructure>> made;
};

// A press on a tile selects it (and, pressed again, reports it again) and drags it; each step
// moves that tile's own placement by the mouse's distance; the release ends the motion once.
TEST_F(TileLayoutPreviewTest, PressSelectsAndDragsOneTile)
{
    open();
    const QPoint c = centreOf(QPoint(2, 1));
    drag(c, {c + QPoint(-10, 0), c + QPoint(-10, -6)});
    EXPECT_EQ(mediator.reports, (QStringList{"selected 2,1", "move", "move", "end"}));
    EXPECT_NEAR(offsetOf(QPoint(2, 1)).getX(), 300.0 + 10 * mmPerDot(), 1e-9);
    EXPECT_NEAR(offsetOf(QPoint(2, 1)).getY(), 150.0 + 6 * mmPerDot(), 1e-9);
    EXPECT_EQ(offsetOf(QPoint(1, 1)), cmn::PtDouble(100.0, 100.0));
    EXPECT_EQ(tiles->getSelectedTile(), QPoint(2, 1));

    mediator.reports.clear();
    target();
    const QPoint again = centreOf(QPoint(2, 1));
    drag(again, {again + QPoint(0, 4)});
    EXPECT_EQ(mediator.reports, (QStringList{"selected 2,1", "move", "end"}));

    // A press on empty media forgets the tile; a second one reports nothing.
    mediator.reports.clear();
    QTest::mouseClick(viewer(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(viewer(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(mediator.reports, (QStringList{"selected 0,0"}));
    // No tile, no move: a later drag on the media changes nothing.
    drag(QPoint(2, 2), {QPoint(20, 20)});
    EXPECT_EQ(mediator.reports, (QStringList{"selected 0,0"}));
}

// With the free location off neither presses nor keys reach the preview; the focus frame still
// follows the focus.
TEST_F(TileLayoutPreviewTest, FreeLocationOffTakesNoInput)
{
    open(false);
    const QPoint c = centreOf(QPoint(1, 1));
    drag(c, {c + QPoint(-10, 0)});
    tiles->forceSetSelectedTile(QPoint(1, 1));
    QTest::keyClick(keys(), Qt::Key_Up);
    EXPECT_TRUE(mediator.reports.isEmpty());
    EXPECT_EQ(offsetOf(QPoint(1, 1)), cmn::PtDouble(100.0, 100.0));
    preview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    keys()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(preview->getPreviewPanel()->getViewerSpnPanel()->getFocusDisp());
}

// Each axis is clamped to its move range: past the scan limit the scan offset stops exactly
// there while the feed offset follows the mouse.
TEST_F(TileLayoutPreviewTest, DragStopsAtTheScanLimit)
{
    open();
    preview->forceSetMoveScanLimit(-5000.0, 302.0);
    const QPoint c = centreOf(QPoint(2, 1));
    drag(c, {c + QPoint(-40, 0), c + QPoint(-80, -10)});
    EXPECT_DOUBLE_EQ(offsetOf(QPoint(2, 1)).getX(), 302.0);
    EXPECT_NEAR(offsetOf(QPoint(2, 1)).getY(), 150.0 + 10 * mmPerDot(), 1e-9);
    EXPECT_EQ(mediator.reports, (QStringList{"selected 2,1", "move", "move", "end"}));
}

// On a scan-centred roll area a drag moves the tile along feed only, with the reports, and the
// Left and Right keys do nothing and report nothing.
TEST_F(TileLayoutPreviewTest, ScanCentredRollKeepsTheScanOffset)
{
    open();
    area->setPlacePolicyScan(1);
    area->setOrgPosition(std::make_shared<cmn::PtDouble>(-1.0, 0.0));
    ASSERT_TRUE(area->isScanCentering());
    target();
    const QPoint c = centreOf(QPoint(1, 1));
    drag(c, {c + QPoint(-20, -20)});
    EXPECT_DOUBLE_EQ(offsetOf(QPoint(1, 1)).getX(), 100.0);
    EXPECT_GT(offsetOf(QPoint(1, 1)).getY(), 100.0);
    EXPECT_EQ(mediator.reports, (QStringList{"selected 1,1", "move", "end"}));
    mediator.reports.clear();
    QTest::keyClick(keys(), Qt::Key_Left);
    QTest::keyClick(keys(), Qt::Key_Right);
    EXPECT_TRUE(mediator.reports.isEmpty());
    EXPECT_DOUBLE_EQ(offsetOf(QPoint(1, 1)).getX(), 100.0);
}

// Keys move the selected tile by the chooser's step and report the move and its end; at "10"
// one Down lowers the feed offset by 10 mm. Without a selected tile keys do nothing.
TEST_F(TileLayoutPreviewTest, KeysMoveTheSelectedTile)
{
    open();
    QTest::keyClick(keys(), Qt::Key_Down);
    EXPECT_TRUE(mediator.reports.isEmpty());
    tiles->forceSetSelectedTile(QPoint(1, 1));
    static_cast<cmn::StoppableComboBox*>(preview->getComponentMapper().getComponent(L("mx_______")))->setCurrentIndex(3);
    QTest::keyClick(keys(), Qt::Key_Down);
    QTest::keyClick(keys(), Qt::Key_Left);
    EXPECT_EQ(offsetOf(QPoint(1, 1)), cmn::PtDouble(110.0, 90.0));
    EXPECT_EQ(mediator.reports, (QStringList{"move", "end", "move", "end"}));
}

// A wheel turn ends a drag as a release does, and the release after it reports no second end.
TEST_F(TileLayoutPreviewTest, WheelEndsTheDrag)
{
    open();
    const QPoint c = centreOf(QPoint(1, 1));
    QTest::mousePress(viewer(), Qt::LeftButton, {}, c);
    QTest::mouseMove(viewer(), c + QPoint(-5, 0));
    QWheelEvent wheel(QPointF(c), QPointF(viewer()->mapToGlobal(c)), QPoint(), QPoint(0, 120), Qt::LeftButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer(), &wheel);
    const cmn::PtDouble at = offsetOf(QPoint(1, 1));
    QTest::mouseMove(viewer(), c + QPoint(-25, 0));
    QTest::mouseRelease(viewer(), Qt::LeftButton, {}, c + QPoint(-25, 0));
    EXPECT_EQ(offsetOf(QPoint(1, 1)), at);
    EXPECT_EQ(mediator.reports, (QStringList{"selected 1,1", "move", "end"}));
}

// A media change without media gives the advice, forgets the tile and tells the tab, once in
// a row.
TEST_F(TileLayoutPreviewTest, NoMediaForgetsTheTile)
{
    open();
    QTest::mouseClick(viewer(), Qt::LeftButton, {}, centreOf(QPoint(2, 1)));
    setMedia(false, 0.0, 0.0, 0.0);
    mediator.reports.clear();
    // The tab's printer-status listener passes the media change on.
    static_cast<rip::IfMediaStatusChanged*>(tiles)->mediaStatusChanged();
    preview->forceDisp();
    EXPECT_EQ(mediator.reports, (QStringList{"advice", "selected 0,0"}));
    EXPECT_EQ(tiles->getSelectedTile(), std::nullopt);
    EXPECT_TRUE(viewer()->getPainters().isEmpty());
}

// The roll models have their tile layout previews by name; the display-only one takes no input.
TEST_F(TileLayoutPreviewTest, FactoryNames)
{
    for (const char* code : {"TileLayPrev013302", "TileLayPrev070101", "TileLayPrev010201", "TileLayPrev050201"})
        EXPECT_TRUE(rip::ClassUtil::isRegistered(L("zorvik.rip.editor.image.preview.") + L(code))) << code;
    for (const char* code : {"TileLayPrev030201", "TileLayPrev060201"})
        EXPECT_FALSE(rip::ClassUtil::isRegistered(L("zorvik.rip.editor.image.preview.") + L(code))) << code;
    rip::AbVrTileLayPrevPanel refer(L("pl_____lp"));
    refer.init();
    EXPECT_EQ(refer.getMode(), rip::AbLayoutPreviewPanel::MODE_REFER);
    EXPECT_TRUE(refer.getPreviewPanel()->getViewer()->getMouseListeners().isEmpty());
}

} // namespace
