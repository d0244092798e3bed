// The layout previews as the layout tab meets them: made by the factory for the editor's
// printer, shown, and driven by real mouse, wheel and key events through QTest, reporting to a
// recording mediator.

#include "PreviewTestSupport.h"

#include "rip/editor/image/IfTileLayoutMediator.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/instance/ClassUtil.h"
#include "rip/logging/LogCapture.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"

#include "cmn/widgets/StoppableComboBox.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using previewtest::L;
using previewtest::PreviewTest;
using previewtest::RecordingMediator;
using previewtest::Shape;
using rip::AbLayoutPreviewPanel;

class PreviewPanelTest : public PreviewTest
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

    // The roll printer's editable preview, shown, on the jobs, with the tab's limits.
    void open(const QList<Shape>& shapes, const QStringList& selected = {})
    {
        made = jobs(shapes);
        preview.reset(rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp")));
        ASSERT_TRUE(preview);
        preview->forceSetMoveScanLimit(-5000.0, 5000.0);
        preview->forceSetMoveFeedLimit(-50000.0, 100000.0);
        preview->resize(700, 500);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        selection = std::make_shared<rip::ImageEditJobMapper>();
        for (const QString& key : selected)
            selection->setSelected(key, true);
        target();
    }

    // What the layout tab does when it sets its target and redisplays.
    void target()
    {
        preview->forceSetTarget(area, layout, print, made, selection);
        preview->forceDisp();
        QApplication::processEvents();
    }

    rip::StrategicViewer* viewer() const { return preview->getPreviewPanel()->getViewer(); }

    // The centre of a job's first part in viewer pixels.
    QPoint centreOf(int job) const
    {
        rip::AbJobPainter* painter = preview->getJobPainterMapper().getJobPainter(made.at(job)->getSubDir());
        QRectF r;
        if (auto* single = dynamic_cast<rip::JobPainter*>(painter))
            r = single->getJobRect(viewer());
        else if (auto* copies = dynamic_cast<rip::JobPainterDuplicate*>(painter))
            r = copies->getJobRect(viewer(), false);
        return (r.center() + QPointF(viewer()->getDrawArea().topLeft())).toPoint();
    }

    // Where a single job lies in what the viewer shows on the screen (getScreenImage), after
    // a repaint.
    QRectF shownRectOf(int job) const
    {
        auto* painter = dynamic_cast<rip::JobPainter*>(preview->getJobPainterMapper().getJobPainter(made.at(job)->getSubDir()));
        EXPECT_NE(painter, nullptr);
        viewer()->repaint();
        return painter ? painter->getJobRect(viewer()).translated(
                             QPointF(viewer()->getDrawArea().topLeft() - viewer()->getScreenRect().topLeft()))
                       : QRectF();
    }

    cmn::PtDouble offsetOf(int job) const { return *made.at(job)->getPositionJob().getOffset(); }
    double mmPerDot() const { return 25.4 / viewer()->getDpi()->getWidth(); }

    void drag(const QPoint& from, const QList<QPoint>& steps, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(viewer(), Qt::LeftButton, modifiers, from);
        for (const QPoint& p : steps)
            QTest::mouseMove(viewer(), p);
        QTest::mouseRelease(viewer(), Qt::LeftButton, modifiers, steps.isEmpty() ? from : steps.last());
    }

    RecordingMediator mediator;
    std::unique_ptr<AbLayoutPreviewPanel> preview;
    std::shared_ptr<rip::ImageEditJobMapper> selection;
    QList<std::shared_ptr<rip::EditJobStructure>> made;
};

// Press, drag and release: the job is selected, moved at every step by the distance the
// mouse went (left and up make the offsets larger), and the motion ends once.
TEST_F(PreviewPanelTest, PressDragReleaseSelectsMovesAndEnds)
{
    open({Shape{100.0, 50.0, 200.0, 100.0}});
    const QPoint c = centreOf(0);
    drag(c, {c + QPoint(-10, 0), c + QPoint(-20, -5), c + QPoint(-20, -10)});
    EXPECT_EQ(mediator.reports, (QStringList{"selected", "move", "move", "move", "end"}));
    EXPECT_TRUE(selection->getSelected(made[0]->getSubDir()));
    EXPECT_NEAR(offsetOf(0).getX(), 100.0 + 20 * mmPerDot(), 1e-9);
    EXPECT_NEAR(offsetOf(0).getY(), 50.0 + 10 * mmPerDot(), 1e-9);
    // The adapters of the drag are gone: a later plain move reports nothing.
    mediator.reports.clear();
    QTest::mouseMove(viewer(), c);
    EXPECT_TRUE(mediator.reports.isEmpty());
}

// On the shown, scrolled viewer a drag's frames follow the mouse on the screen and leave
// nothing but the last one; the release and the tab's redisplay leave no frame.
TEST_F(PreviewPanelTest, DragLeavesNoTrailOnTheScreen)
{
    open({Shape{300.0, 50.0, 200.0, 100.0}});
    rip::AbPreviewPanel* panel = preview->getPreviewPanel();
    // Zoom in twice and scroll, so the viewer is larger than what shows.
    auto* in = preview->findChild<QPushButton*>(L("bt403o017"));
    QTest::mouseClick(in, Qt::LeftButton);
    QTest::mouseClick(in, Qt::LeftButton);
    panel->getViewerSpnPanel()->getHorizontalScrollBar()->setValue(panel->getViewerSpnPanel()->getHorizontalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    viewer()->repaint();
    ASSERT_NE(viewer()->getScreenRect(), viewer()->rect());
    const QPoint c = centreOf(0);
    QTest::mousePress(viewer(), Qt::LeftButton, {}, c);
    viewer()->repaint();
    const QImage before = viewer()->getScreenImage();
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(viewer(), c + QPoint(-6 * step, -3 * step));
    const QImage after = viewer()->getScreenImage();
    const QRect screen = viewer()->getScreenRect();
    const std::optional<QRectF> frame =
        preview->getJobPainterMapper().getMotionPainter(made[0]->getSubDir())->getMoveFrame();
    ASSERT_TRUE(frame);
    const QRectF last = frame->translated(QPointF(viewer()->getDrawArea().topLeft() - screen.topLeft()));
    const int changed = changedOnFrameOnly(before, after, last);
    EXPECT_GT(changed, 0);
    QTest::mouseRelease(viewer(), Qt::LeftButton, {}, c + QPoint(-24, -12));
    EXPECT_EQ(mediator.reports.last(), L("end"));
}

// Ctrl toggles a job's selection and never drags; a click on empty media with nothing
// selected reports nothing, with a selection it clears it.
TEST_F(PreviewPanelTest, CtrlClickTogglesAndEmptyClicks)
{
    open({Shape{100.0, 50.0, 200.0, 100.0}, Shape{400.0, 50.0, 100.0, 100.0}});
    const QPoint c = centreOf(0);
    drag(c, {c + QPoint(-30, 0)}, Qt::ControlModifier);
    EXPECT_EQ(mediator.reports, (QStringList{"selected"}));
    EXPECT_TRUE(selection->getSelected(made[0]->getSubDir()));
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), 100.0);
    drag(centreOf(1), {}, Qt::ControlModifier);
    EXPECT_EQ(selection->getSelectedKeyIterator().size(), 2);
    drag(c, {}, Qt::ControlModifier);
    EXPECT_FALSE(selection->getSelected(made[0]->getSubDir()));
    EXPECT_TRUE(selection->getSelected(made[1]->getSubDir()));

    mediator.reports.clear();
    const QPoint empty = viewer()->rect().topLeft() + QPoint(viewer()->getDrawArea().topLeft()) + QPoint(3, 3);
    drag(empty, {});
    EXPECT_EQ(mediator.reports, (QStringList{"selected"}));
    EXPECT_TRUE(selection->getSelectedKeyIterator().isEmpty());
    mediator.reports.clear();
    drag(empty, {});
    EXPECT_TRUE(mediator.reports.isEmpty());
}

// Dragging two selected jobs past the move limit stops the one nearest its limit exactly on
// it; both move by the same distance.
TEST_F(PreviewPanelTest, DragPastTheLimitStopsTheMostConstrainedJob)
{
    open({Shape{100.0, 50.0, 100.0, 100.0}, Shape{300.0, 50.0, 100.0, 100.0}});
    selection->setSelected(made[0]->getSubDir(), true);
    selection->setSelected(made[1]->getSubDir(), true);
    target();
    preview->forceSetMoveScanLimit(-5000.0, 310.0);
    const QPoint c = centreOf(0);
    drag(c, {c + QPoint(-200, 0)});
    EXPECT_DOUBLE_EQ(offsetOf(1).getX(), 310.0);
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), 110.0);
    EXPECT_EQ(mediator.reports.last(), L("end"));
}

// A scan-centred area and a seal job do not move across the media; the back side of a duplex
// layout does not move along it; arrow keys follow the same rules.
TEST_F(PreviewPanelTest, RollExceptions)
{
    open({Shape{100.0, 50.0, 200.0, 100.0}});
    area->setPlacePolicyScan(1);
    area->setOrgPosition(std::make_shared<cmn::PtDouble>(-1.0, 0.0));
    ASSERT_TRUE(area->isScanCentering());
    target();
    QPoint c = centreOf(0);
    drag(c, {c + QPoint(-20, -20)});
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), 100.0);
    EXPECT_GT(offsetOf(0).getY(), 50.0);

    area->setOrgPosition(std::make_shared<cmn::PtDouble>(0.0, 0.0));
    area->setPlacePolicyScan(0);
    layout->setDuplexPrint(2);
    made[0]->getPositionJob().setOffset(cmn::PtDouble(100.0, 50.0));
    target();
    c = centreOf(0);
    drag(c, {c + QPoint(-20, -20)});
    EXPECT_GT(offsetOf(0).getX(), 100.0);
    EXPECT_DOUBLE_EQ(offsetOf(0).getY(), 50.0);
    const double x = offsetOf(0).getX();
    QTest::keyClick(preview->getPreviewPanel()->getViewerSpnPanel(), Qt::Key_Up);
    QTest::keyClick(preview->getPreviewPanel()->getViewerSpnPanel(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(offsetOf(0).getY(), 50.0);
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), x + 1.0);

    layout->setDuplexPrint(0);
    made[0]->getEditParam()->setPanelType(rip::XmlEdit::IDX_PANEL_SEAL);
    made[0]->getEditParam()->setSealCounts(1);
    target();
    mediator.reports.clear();
    QTest::keyClick(preview->getPreviewPanel()->getViewerSpnPanel(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), x + 1.0);
    EXPECT_TRUE(mediator.reports.isEmpty());
    QTest::keyClick(preview->getPreviewPanel()->getViewerSpnPanel(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(offsetOf(0).getY(), 49.0);
    EXPECT_EQ(mediator.reports, (QStringList{"move", "end"}));
}

// The right-button release opens the tab's popup menu only over a selection, and ends no
// motion; a wheel turn ends a drag.
TEST_F(PreviewPanelTest, PopupAndWheel)
{
    open({Shape{100.0, 50.0, 200.0, 100.0}});
    QMenu menu;
    menu.addAction(L("Properties"));
    preview->forceSetPopupMenu(&menu);
    const QPoint c = centreOf(0);
    QTest::mouseClick(viewer(), Qt::RightButton, {}, c);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(mediator.reports.isEmpty());

    QTest::mousePress(viewer(), Qt::LeftButton, {}, c);
    QTest::mouseMove(viewer(), c + QPoint(-5, 0));
    QWheelEvent wheel(QPointF(c), QPointF(viewer()->mapToGlobal(c)), QPoint(), QPoint(0, 120), Qt::LeftButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer(), &wheel);
    EXPECT_EQ(mediator.reports, (QStringList{"selected", "move", "end"}));
    const double x = offsetOf(0).getX();
    QTest::mouseMove(viewer(), c + QPoint(-25, 0));
    QTest::mouseRelease(viewer(), Qt::LeftButton, {}, c + QPoint(-25, 0));
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), x);
    EXPECT_EQ(mediator.reports.size(), 3);

    QTest::mouseClick(viewer(), Qt::RightButton, {}, c);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    EXPECT_EQ(mediator.reports.size(), 3);
}

// Without media the preview shows no painters, gives the invalid-media advice once in a row,
// clears the selection, paints at 72 dpi with all three buttons off; media back, it shows.
TEST_F(PreviewPanelTest, NoMedia)
{
    open({Shape{100.0, 50.0, 200.0, 100.0}}, {});
    selection->setSelected(made[0]->getSubDir(), true);
    target();
    setMedia(false, 0.0, 0.0, 0.0);
    mediator.reports.clear();
    preview->forceDisp();
    preview->forceDisp();
    EXPECT_EQ(mediator.reports, (QStringList{"advice", "selected"}));
    EXPECT_TRUE(selection->getSelectedKeyIterator().isEmpty());
    EXPECT_TRUE(viewer()->getPainters().isEmpty());
    EXPECT_EQ(preview->getPreviewPanel()->forceGetDpi(), cmn::DimDouble(72.0, 72.0));
    for (const char* name : {"bt400o016", "bt402o018", "bt403o017"})
        EXPECT_FALSE(preview->findChild<QPushButton*>(L(name))->isEnabled()) << name;
    setMedia(false, 1000.0, 0.0, 0.0);
    preview->forceDisp();
    EXPECT_FALSE(viewer()->getPainters().isEmpty());
    EXPECT_TRUE(preview->findChild<QPushButton*>(L("bt403o017"))->isEnabled());
}

// The zoom buttons reach each limit in exactly 10 presses and then switch off; the fit button
// returns to the fit. The anchor (0, 0) keeps the view's top-left.
TEST_F(PreviewPanelTest, ZoomButtons)
{
    open({Shape{100.0, 50.0, 200.0, 100.0}});
    rip::AbPreviewPanel* panel = preview->getPreviewPanel();
    auto* in = preview->findChild<QPushButton*>(L("bt403o017"));
    auto* out = preview->findChild<QPushButton*>(L("bt402o018"));
    auto* fit = preview->findChild<QPushButton*>(L("bt400o016"));
    const double start = panel->getMagnification();
    EXPECT_DOUBLE_EQ(start, rip::AbPreviewPanel::fitMagnification(panel->getViewerSpnPanel()->getViewport()->width(), 1000.0));
    int presses = 0;
    while (in->isEnabled() && presses < 20) {
        QTest::mouseClick(in, Qt::LeftButton);
        ++presses;
    }
    EXPECT_EQ(presses, 10);
    EXPECT_DOUBLE_EQ(panel->getMagnification(), panel->getMaxMagnification());
    EXPECT_TRUE(out->isEnabled());
    QTest::mouseClick(fit, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(panel->getMagnification(), start);
    presses = 0;
    while (out->isEnabled() && presses < 20) {
        QTest::mouseClick(out, Qt::LeftButton);
        ++presses;
    }
    EXPECT_EQ(presses, 10);
    EXPECT_DOUBLE_EQ(panel->getMagnification(), panel->getMinMagnification());
}

// The step chooser: "1" mm by default; in inch "1" is 25.4 mm. A display-only preview has no
// chooser, no step and cannot take the focus.
TEST_F(PreviewPanelTest, StepChooserAndDisplayOnlyPreview)
{
    i_env->setLengthUnit(1);
    open({Shape{100.0, 50.0, 200.0, 100.0}});
    auto* chooser = preview->findChild<cmn::StoppableComboBox*>(L("mx_______"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->currentText(), L("1"));
    EXPECT_EQ(chooser->count(), 5);
    EXPECT_DOUBLE_EQ(preview->getKeyMovValue(), 25.4);

    std::unique_ptr<AbLayoutPreviewPanel> refer(rip::ClassUtil::newWindowInstance<AbLayoutPreviewPanel, QString>(
        rip::LayoutPreviewFactory::getClassName(AbLayoutPreviewPanel::CLASS_PREFIX, L("0102"), L("01")), L("pl_____lp")));
    ASSERT_TRUE(refer);
    EXPECT_EQ(refer->getMode(), AbLayoutPreviewPanel::MODE_REFER);
    EXPECT_EQ(refer->findChild<cmn::StoppableComboBox*>(L("mx_______")), nullptr);
    EXPECT_DOUBLE_EQ(refer->getKeyMovValue(), 0.0);
    EXPECT_EQ(refer->getPreviewPanel()->getViewerSpnPanel()->focusPolicy(), Qt::NoFocus);
}

// Roll media begins where the print begins: zoomed in all the way, the media's bottom edge is
// level with the bottom of a job at the start of the feed, not a millimetre below it.
TEST_F(PreviewPanelTest, RollMediaBeginsLevelWithAJobAtTheStartOfTheFeed)
{
    open({Shape{100.0, 0.0, 200.0, 100.0}});
    rip::AbPreviewPanel* panel = preview->getPreviewPanel();
    auto* in = preview->findChild<QPushButton*>(L("bt403o017"));
    for (int presses = 0; in->isEnabled() && presses < 20; ++presses)
        QTest::mouseClick(in, Qt::LeftButton);
    ASSERT_GE(1.0 / mmPerDot(), 3.0);
    // The far side of the job in the middle of the view, scrolled down to the start of the feed.
    const QRectF job = shownRectOf(0).translated(QPointF(viewer()->getScreenRect().topLeft()));
    panel->getViewerSpnPanel()->getHorizontalScrollBar()->setValue(int(job.left()) - 350);
    panel->getViewerSpnPanel()->getVerticalScrollBar()->setValue(int(job.bottom()) - 200);
    QApplication::processEvents();
    const QRectF shown = shownRectOf(0);
    const QImage screen = viewer()->getScreenImage();
    const int column = int(shown.left()) - 10;
    ASSERT_GT(column, 0);
    // Up from the bottom of the view: the media's black outline along its bottom edge.
    int bottom = screen.height() - 1;
    while (bottom >= 0 && (screen.pixel(column, bottom) & 0xFFFFFFu) != 0u)
        --bottom;
    EXPECT_NEAR(bottom, shown.bottom(), 1.5) << "a millimetre is " << 1.0 / mmPerDot() << " dots";
}

// With two rolls loaded the far roll reaches the far edge of the print area: a job placed
// against that edge (the media 1600 mm, its margins 20 and 30 mm, the far roll from 800 mm)
// ends where the far roll ends.
TEST_F(PreviewPanelTest, TheFarOfTwoRollsReachesTheFarEdgeOfThePrintArea)
{
    rollModel->set(L(rip::AbPropModel::A_TWIN_ROLL), true);
    setMedia(true, 1600.0, 20.0, 30.0);
    for (rip::AbPrnStatControler* c : {static_cast<rip::AbPrnStatControler*>(previewStat.get()),
                                       static_cast<rip::AbPrnStatControler*>(&stat)}) {
        auto status = std::make_shared<jobdocs::TestStatus>(*c);
        status->notifyMediaStatus(1600, -1, 0.2f, 2, 0, 700, 800, -1);
        if (c == previewStat.get())
            previewStat->setStatus(status);
        else
            stat.setStatus(status);
    }
    open({Shape{1350.0, 0.0, 200.0, 100.0}});
    ASSERT_DOUBLE_EQ(area->queryPrintArea()->getX() + area->queryPrintArea()->getWidth(), 1570.0);
    ASSERT_FALSE(viewer()->getPainters().isEmpty());
    ASSERT_NE(dynamic_cast<rip::PainterTwinRoll*>(viewer()->getPainters().first()), nullptr);
    const QRectF shown = shownRectOf(0);
    const QImage screen = viewer()->getScreenImage();
    // Across the view above the job: the first black pixel is the far roll's outline.
    const int row = int(shown.top()) - 5;
    ASSERT_GT(row, 0);
    int far = 0;
    while (far < screen.width() && (screen.pixel(far, row) & 0xFFFFFFu) != 0u)
        ++far;
    EXPECT_NEAR(far, shown.left(), 1.5) << "20 mm are " << 20.0 / mmPerDot() << " dots";
}

// The roll preview paints the media, then the seal's reference line, then the duplex band,
// then the jobs and their outlines.
TEST_F(PreviewPanelTest, RollPaintingOrder)
{
    rollModel->set(L(rip::AbPropModel::F_DUPLEX_PRINT), true);
    open({Shape{100.0, 50.0, 200.0, 100.0, Qt::red, 1, [](rip::XmlEdit& e) {
                    e.setPanelType(rip::XmlEdit::IDX_PANEL_SEAL);
                    e.setSealCounts(2);
                    e.setSealScanCounts(2);
                    e.setSealReferenceLine(true);
                }}});
    const QList<rip::AbStrategicViewerPainter*> painters = viewer()->getPainters();
    ASSERT_EQ(painters.size(), 5);
    EXPECT_NE(dynamic_cast<rip::PainterMediaSize*>(painters[0]), nullptr);
    EXPECT_NE(dynamic_cast<rip::PainterReferenceLine*>(painters[1]), nullptr);
    EXPECT_NE(dynamic_cast<rip::PainterDuplexPrintLine*>(painters[2]), nullptr);
    EXPECT_NE(dynamic_cast<rip::JobPainterPanel*>(painters[3]), nullptr);
    EXPECT_NE(dynamic_cast<rip::AbSelectionPainter*>(painters[4]), nullptr);
}

// A flatbed model with both position aids has only the LED pointer, painted last; a seal job
// moves along scan by key there; the preview never gives advice.
TEST_F(PreviewPanelTest, FlatbedPreview)
{
    rip::AreaClasses::registerClasses();
    flatModel->set(L("AreaScan"), 1860.0);
    flatModel->set(L("AreaFeed"), 1010.0);
    flatModel->set(L(rip::AbPropModel::A_POSITION_ADJUSTMENT_LED), true);
    flatModel->set(L(rip::AbPropModel::A_POSITION_ADJUSTMENT_REGISTER_MARK), true);
    controler().setPrinterNo(editortest::FLAT);
    addPreset(L("Table"), 0.0, 0.0, 600.0, 400.0);
    auto flatArea = newDoc<rip::XmlAreaF>(editortest::FLAT);
    flatArea->setPrintAreaName(L("Table"));
    area.reset();
    made = jobs({Shape{100.0, 50.0, 200.0, 100.0, Qt::red, 1, [](rip::XmlEdit& e) {
                     e.setPanelType(rip::XmlEdit::IDX_PANEL_SEAL);
                     e.setSealCounts(1);
                 }}});
    preview.reset(rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp")));
    auto* flat = dynamic_cast<rip::AbFlLayPrevPanel*>(preview.get());
    ASSERT_NE(flat, nullptr);
    EXPECT_NE(flat->getLedPointer(), nullptr);
    EXPECT_EQ(flat->getRegisterMark(), nullptr);
    preview->resize(700, 500);
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    selection = std::make_shared<rip::ImageEditJobMapper>();
    selection->setSelected(made[0]->getSubDir(), true);
    preview->forceSetTarget(flatArea, layout, print, made, selection);
    preview->forceDisp();
    QApplication::processEvents();
    const QList<rip::AbStrategicViewerPainter*> painters = viewer()->getPainters();
    ASSERT_EQ(painters.size(), 6);
    EXPECT_NE(dynamic_cast<rip::PainterTableArea*>(painters[0]), nullptr);
    EXPECT_NE(dynamic_cast<rip::PainterPrintArea*>(painters[1]), nullptr);
    EXPECT_NE(dynamic_cast<rip::PainterOrigin*>(painters[2]), nullptr);
    EXPECT_EQ(painters[5], flat->getLedPointer());
    // The table is 1860 mm wide: the zoom fits it.
    EXPECT_GT(preview->getPreviewPanel()->getMagnification(), 0.0);

    preview->getPreviewPanel()->forceRequestFocus();
    QTest::keyClick(preview->getPreviewPanel()->getViewerSpnPanel(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(offsetOf(0).getX(), 101.0);
    EXPECT_EQ(mediator.reports, (QStringList{"move", "end"}));
}

// The factory names the class after the printer's model: a roll model gets the roll preview,
// a flatbed model the flatbed one; a tile preview of a flatbed model, or a model without a
// preview, is none, with one log line.
TEST_F(PreviewPanelTest, FactoryByModel)
{
    EXPECT_EQ(rip::LayoutPreviewFactory::getClassName("LayPrev", L("0133"), L("02")),
              L("zorvik.rip.editor.image.preview.LayPrev013302"));
    for (const char* code : {"LayPrev013302", "LayPrev060201", "LayPrev070101", "LayPrev030204"})
        EXPECT_TRUE(rip::ClassUtil::isRegistered(L("zorvik.rip.editor.image.preview.") + L(code))) << code;
    EXPECT_EQ(&rip::LayoutPreviewFactory::getInstance(), &rip::LayoutPreviewFactory::getInstance());

    std::unique_ptr<AbLayoutPreviewPanel> roll(rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp")));
    EXPECT_NE(dynamic_cast<rip::AbVrLayPrevPanel*>(roll.get()), nullptr);
    EXPECT_EQ(roll->objectName(), L("pl_____lp"));

    controler().setPrinterNo(editortest::FLAT);
    std::unique_ptr<AbLayoutPreviewPanel> flat(rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp")));
    EXPECT_NE(dynamic_cast<rip::AbFlLayPrevPanel*>(flat.get()), nullptr);

    struct NoTiles final : rip::IfTileLayoutMediator
    {
        void reportChangePrevMove() override {}
        void reportChangePrevSelected(const QPoint&) override {}
        void reportEndPrevMotion() override {}
        void reportShowAdvice(const QString&) override {}
    } tiles;
    const auto logged = [](const char* name) {
        int n = 0;
        for (const QString& line : testlog::appLog()->lines())
            n += line.contains(QString::fromLatin1(name)) ? 1 : 0;
        return n;
    };
    testlog::appLog()->clear();
    EXPECT_EQ(rip::LayoutPreviewFactory::getInstance().create(&tiles, L("pl_____lp")), nullptr);
    EXPECT_EQ(logged("TileLayPrev030201"), 1);

    auto unknown = std::make_shared<rip::PrinterEnv>(L("0999"), L("01"), L("00"), L("Odd"), L("Odd"));
    unknown->setPropModel(flatModel);
    models.add(7, unknown, flatModel);
    controler().setPrinterNo(7);
    testlog::appLog()->clear();
    EXPECT_EQ(rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp")), nullptr);
    EXPECT_EQ(logged("LayPrev099901"), 1);
}

} // namespace

namespace {

// A preview displayed before its window shows takes the fit of the view it gets once shown,
// and keeps following the fit as the view grows until the operator zooms.
TEST_F(PreviewPanelTest, TheFitFollowsTheViewUntilTheOperatorZooms)
{
    made = jobs({Shape{100.0, 50.0, 200.0, 100.0}});
    preview.reset(rip::LayoutPreviewFactory::getInstance().create(&mediator, L("pl_____lp")));
    ASSERT_TRUE(preview);
    selection = std::make_shared<rip::ImageEditJobMapper>();
    preview->resize(200, 150);
    target();
    const double small = preview->getPreviewPanel()->getMagnification();
    preview->resize(900, 600);
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    QApplication::processEvents();
    const double shown = preview->getPreviewPanel()->getMagnification();
    EXPECT_GT(shown, small * 2);

    QTest::mouseClick(preview->findChild<QPushButton*>(L("bt403o017")), Qt::LeftButton);
    const double zoomed = preview->getPreviewPanel()->getMagnification();
    EXPECT_GT(zoomed, shown);
    preview->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(preview->getPreviewPanel()->getMagnification(), zoomed);
}

} // namespace
