/*
 * Checks how viewers turn millimetres into pixels, run their painters and are sized by the panels
 * around them. RectPainter draws through the viewer's own conversion, so the painting tests read
 * pixels back from a grabbed, offscreen or screen image and test position and paint order
 * together. The panel tests check the resolution and sizes that follow from a panel's size, then
 * use CountingObserver to see which events are reported, and under which object name. For those,
 * widgets are shown and pending events processed before the record is cleared and the step under
 * test is made.
 */
#include "rip/logging/LogCapture.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/AbStrategicViewerPainter.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerPanel.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using rip::StrategicViewer;

namespace {

std::shared_ptr<cmn::DimDouble> dpi(double d)
{
    return std::make_shared<cmn::DimDouble>(d, d);
}

// Fills a rectangle given in millimetres through the viewer's conversions.
class RectPainter final : public rip::AbStrategicViewerPainter
{
public:
    explicit RectPainter(const cmn::RectDouble& mm, QColor color) : i_rctMm(mm), i_col(color) {}
    void paint(StrategicViewer* viewer, QPainter& g) override
    {
        const cmn::RectDouble r = viewer->convRectToDot(i_rctMm);
        g.fillRect(QRectF(r.getX(), r.getY(), r.getWidth(), r.getHeight()), i_col);
        ++painted;
    }
    // Counts the calls, which tells a painter that was never asked from one whose drawing was
    // covered.
    int painted = 0;

private:
    cmn::RectDouble i_rctMm;
    QColor i_col;
};

// Records the source's name with the event type, so a test can count one kind of event from one
// widget.
class CountingObserver final : public rip::IfComponentObserver
{
public:
    void update(QObject* source, const cmn::ComponentEvent& event) override
    {
        seen.append({source->objectName(), event.getType()});
    }
    QList<std::pair<QString, int>> seen;
};

class ViewerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static, so the directory outlives the single test and is removed when the process ends.
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }
};

} // namespace

TEST_F(ViewerTest, MillimetresConvertFromTheBottomRightCorner)
{
    StrategicViewer viewer;
    viewer.resize(720, 360);
    viewer.setDpi(dpi(72));
    struct Case
    {
        double mm;
        double x;
    };
    // Zero lies on the right edge and values grow to the left. At 72 dpi 25.4 mm are 72 pixels, so
    // x = 720 - 72 = 648.
    for (const Case& c : {Case{0.0, 720.0}, Case{25.4, 648.0}, Case{254.0, 0.0}}) {
        EXPECT_DOUBLE_EQ(viewer.convDoubleXToDot(c.mm), c.x) << c.mm;
        // The height is 360 less than the width, and so is y. 254 mm gives -360: positions outside
        // the viewer are not clamped.
        EXPECT_DOUBLE_EQ(viewer.convDoubleYToDot(c.mm), c.x - 360.0) << c.mm;
    }
    const cmn::RectDouble r = viewer.convRectToDot(cmn::RectDouble(0, 0, 10, 20));
    // The result's origin is the top left corner, so the rectangle's size is already taken off: 10
    // mm are 28.35 pixels and 20 mm are 56.69.
    EXPECT_NEAR(r.getX(), 720 - 28.35, 0.005);
    EXPECT_NEAR(r.getY(), 360 - 56.69, 0.005);
    EXPECT_NEAR(r.getWidth(), 28.35, 0.005);
    EXPECT_NEAR(r.getHeight(), 56.69, 0.005);
    const cmn::PtDouble p = viewer.convPointToDot(cmn::PtDouble(25.4, 25.4));
    EXPECT_DOUBLE_EQ(p.getX(), 648.0);
    EXPECT_DOUBLE_EQ(p.getY(), 288.0);

    StrategicViewer bare;
    EXPECT_THROW(bare.convDoubleXToDot(1.0), std::logic_error) << "no resolution";
}

TEST_F(ViewerTest, ClippedViewerDrawsTheDamagedRegionAndConvertsRelativeToIt)
{
    StrategicViewer viewer;
    viewer.setUseClip(true);
    viewer.setDpi(dpi(72));
    viewer.resize(400, 300);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.repaint(QRect(100, 50, 200, 100));
    // The damaged region grows by one pixel on each side: 100 - 1 = 99 and 200 + 2 = 202.
    EXPECT_EQ(viewer.getDrawArea(), QRect(99, 49, 202, 102));
    EXPECT_EQ(viewer.getOffscreenImage().size(), QSize(202, 102));
    // In clip mode positions count from the draw area's corner, matching the smaller offscreen
    // image: 400 - 99 = 301. A painter that ignored this offset would draw in the wrong place.
    EXPECT_DOUBLE_EQ(viewer.convDoubleXToDot(0.0), 400.0 - 99.0);
    EXPECT_DOUBLE_EQ(viewer.convDoubleYToDot(0.0), 300.0 - 49.0);
}

TEST_F(ViewerTest, BorderColourOutlinesTheComponentAndEmptyViewersKeepTheirImage)
{
    StrategicViewer viewer;
    viewer.setDpi(dpi(72));
    viewer.setBorderColor(QColor(Qt::black));
    viewer.resize(50, 40);
    const QImage shot = viewer.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
    // Last column of a viewer 50 wide; the next line tests the last row of its 40. The outline
    // lies inside the component.
    EXPECT_EQ(shot.pixelColor(49, 20), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(25, 39), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(25, 20), QColor(Qt::white));

    const QImage before = viewer.getOffscreenImage();
    // With no width there is nothing to draw on: the painter is not called and the earlier
    // offscreen image stays.
    viewer.resize(0, 40);
    RectPainter painter(cmn::RectDouble(0, 0, 5, 5), Qt::red);
    viewer.addPainter(&painter);
    viewer.grab();
    EXPECT_EQ(painter.painted, 0);
    EXPECT_EQ(viewer.getOffscreenImage(), before);
}

TEST_F(ViewerTest, PaintersDrawInOrderAndTwice)
{
    StrategicViewer viewer;
    viewer.setDpi(dpi(25.4)); // one pixel per millimetre
    viewer.resize(40, 40);
    RectPainter red(cmn::RectDouble(0, 0, 20, 20), Qt::red);
    // In pixels blue covers 10 to 29 in both directions and red 20 to 39. (25, 25) lies in both
    // and shows the last painter, (15, 15) in blue alone.
    RectPainter blue(cmn::RectDouble(10, 10, 20, 20), Qt::blue);
    // The same painter may be listed twice and is then painted twice.
    viewer.addPainter(QList<rip::AbStrategicViewerPainter*>{&red, &blue, &red});
    const QImage shot = viewer.grab().toImage();
    EXPECT_EQ(red.painted, 2);
    // The bottom-right 20 x 20 mm is red; blue overlaps it but red is painted again last.
    EXPECT_EQ(shot.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(Qt::blue));
    viewer.removePainter(&red);
    viewer.clearPainter();
    EXPECT_TRUE(viewer.getPainters().isEmpty());
}

TEST_F(ViewerTest, ExclusiveOrFeedbackPaintedTwiceRestoresTheScreen)
{
    StrategicViewer viewer;
    viewer.setDpi(dpi(25.4));
    viewer.resize(60, 50);
    // Anchored at the right, 30 of the 60 mm cover the right half of the viewer; the left half
    // stays white.
    RectPainter background(cmn::RectDouble(0, 0, 30, 50), QColor(0, 128, 0));
    viewer.addPainter(&background);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.repaint();
    const QImage original = viewer.getScreenImage();
    ASSERT_EQ(original.pixelColor(45, 10), QColor(0, 128, 0));

    // Covers x from 10 to 39 and y from 20 to 39, so it crosses the edge between white and green
    // and is tested on both colours.
    RectPainter feedback(cmn::RectDouble(20, 10, 30, 20), QColor(255, 0, 255));
    viewer.paintPainter(&feedback);
    const QImage once = viewer.getScreenImage();
    EXPECT_NE(once, original);
    EXPECT_EQ(once.pixelColor(5, 5), original.pixelColor(5, 5)) << "background pixels leave the screen alone";
    EXPECT_NE(once.pixelColor(25, 25), original.pixelColor(25, 25));
    // Exclusive or with the same colours undoes itself, which lets feedback be removed without
    // repainting the viewer.
    viewer.paintPainter(&feedback);
    EXPECT_EQ(viewer.getScreenImage(), original) << "pixel for pixel";

    viewer.clear();
    EXPECT_EQ(viewer.getScreenImage().pixelColor(45, 10), QColor(Qt::white));
}

TEST_F(ViewerTest, ViewerPanelFitsTheWidthAndTheDerivedHeight)
{
    struct Case
    {
        double w;
        double h;
        double dpi;
        QSize size;
    };
    // 127 dpi are 5 pixels per mm, so 100 x 50 mm need 500 x 250, plus one pixel each way. At that
    // resolution the square would be 500 high in a panel of 400, so the height decides and 304 + 1
    // = 305 results.
    const Case cases[] = {{100, 50, 127.0, QSize(501, 251)}, {100, 100, 304.0 / 100.0 * 25.4, QSize(305, 305)}};
    for (const Case& c : cases) {
        rip::ViewerPanel panel;
        panel.resize(511, 400);
        panel.setViewerSize(cmn::DimDouble(c.w, c.h));
        EXPECT_DOUBLE_EQ(panel.getDpi()->getWidth(), c.dpi);
        EXPECT_DOUBLE_EQ(panel.getDpi()->getHeight(), c.dpi);
        EXPECT_EQ(panel.getViewer()->size(), c.size);
        EXPECT_EQ(panel.getViewer()->getDpi(), panel.getDpi());
    }
}

TEST_F(ViewerTest, ScaleViewerPanelFitsAndSharesOneResolution)
{
    rip::ScaleViewerPanel panel;
    panel.resize(461, 261);
    panel.setBackPanelSize(cmn::DimDouble(200, 100));
    // 50.8 dpi are 2 pixels per mm: 200 x 100 mm give 401 x 201. The 60 pixels left in each
    // direction make room for the scales and indicators.
    EXPECT_DOUBLE_EQ(panel.getDpi()->getWidth(), 50.8);
    EXPECT_EQ(panel.getViewer()->size(), QSize(401, 201));
    EXPECT_EQ(panel.getPanel()->size(), QSize(461, 261));
    // Scales and indicators are 25 pixels thick and as long as the viewer's side they run along.
    EXPECT_EQ(panel.getScaleV()->size(), QSize(25, 201));
    EXPECT_EQ(panel.getIndicatorH()->size(), QSize(401, 25));
    // getDpi() yields a pointer, so this asks for the same object and not merely equal numbers.
    for (StrategicViewer* v : {panel.getScaleH(), panel.getScaleV(), panel.getIndicatorH(), panel.getIndicatorV()})
        EXPECT_EQ(v->getDpi(), panel.getDpi());

    // The viewer takes the panel's name as it is and the indicators add a suffix, so an observer
    // can tell the sources apart by name.
    panel.setObjectName(QStringLiteral("vw100____"));
    EXPECT_EQ(panel.getViewer()->objectName(), QStringLiteral("vw100____"));
    EXPECT_EQ(panel.getIndicatorV()->objectName(), QStringLiteral("vw100____IV"));
    EXPECT_EQ(panel.getIndicatorH()->objectName(), QStringLiteral("vw100____IH"));
}

TEST_F(ViewerTest, ScrollingPanelsHearResizesOnlyBetweenStartAndStop)
{
    CountingObserver observer;
    std::unique_ptr<rip::ScaleViewerSpnPanel> scaled(
        rip::ScaleViewerSpnPanelFactory::getInstance().create(QStringLiteral("vw200____"), &observer));
    std::unique_ptr<rip::ViewerSpnPanel> plain(rip::ViewerSpnPanelFactory::getInstance().create(QStringLiteral("vw201____"), &observer));
    EXPECT_EQ(plain->getViewport()->objectName(), QStringLiteral("vw201____VP"));
    for (rip::AbViewerSpnPanel* panel : std::initializer_list<rip::AbViewerSpnPanel*>{scaled.get(), plain.get()}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        // A hidden widget hears of its size only when it is shown.
        panel->show();
        panel->resize(300, 200);
        // Lets the events of showing and the first resize arrive before the record is cleared;
        // otherwise they could be counted with the next resize.
        QCoreApplication::processEvents();
        observer.seen.clear();
        panel->resize(320, 220);
        EXPECT_EQ(observer.seen.count({panel->objectName(), cmn::ComponentEvent::ComponentResized}), 1);

        panel->stopListener();
        CountingObserver late;
        // Added while stopped: the listener is remembered but hears nothing until startListener().
        panel->addListener(rip::AbComponentFactory::forwarder(&late));
        observer.seen.clear();
        panel->resize(340, 240);
        EXPECT_TRUE(observer.seen.isEmpty()) << "stopped";
        panel->startListener();
        panel->resize(360, 260);
        // Exactly one again, so stopping and starting has not attached the first observer twice.
        EXPECT_EQ(observer.seen.count({panel->objectName(), cmn::ComponentEvent::ComponentResized}), 1);
        EXPECT_FALSE(late.seen.isEmpty()) << "added while stopped, attached by the next start";
    }

    // Scrolling reports the viewport's change.
    scaled->getViewer()->setPreferredSize(QSize(2000, 2000));
    // The scroll area must first take in the new size. Until the range has grown, the scroll bar
    // would limit the value 50 and might report no change.
    QCoreApplication::processEvents();
    observer.seen.clear();
    scaled->getHorizontalScrollBar()->setValue(50);
    EXPECT_EQ(observer.seen.count({QStringLiteral("vw200____VP"), cmn::ComponentEvent::StateChanged}), 1);
    // The horizontal scale keeps its thickness even when the viewer is 2000 high.
    EXPECT_EQ(scaled->getScaleH()->height(), 25);
}

TEST_F(ViewerTest, FittedPanelsReportTheirResizes)
{
    CountingObserver observer;
    std::unique_ptr<rip::ViewerPanel> panel(rip::ViewerPanelFactory::getInstance().create(QStringLiteral("vw300____"), &observer));
    std::unique_ptr<rip::ScaleViewerPanel> scaled(
        rip::ScaleViewerPanelFactory::getInstance().create(QStringLiteral("vw301____"), &observer));
    // Both are shown first, because a resize of a hidden widget is not delivered until it is
    // shown.
    panel->show();
    scaled->show();
    QCoreApplication::processEvents();
    observer.seen.clear();
    panel->resize(500, 300);
    scaled->resize(500, 300);
    // The viewer inside bears the same name as the panel. A count of one therefore also shows that
    // the viewer's own resize is not reported in addition.
    EXPECT_EQ(observer.seen.count({QStringLiteral("vw300____"), cmn::ComponentEvent::ComponentResized}), 1);
    EXPECT_EQ(observer.seen.count({QStringLiteral("vw301____"), cmn::ComponentEvent::ComponentResized}), 1);
    EXPECT_EQ(panel->getViewer()->objectName(), QStringLiteral("vw300____"));
}
