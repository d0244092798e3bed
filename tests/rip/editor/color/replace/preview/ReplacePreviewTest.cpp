/*
 * Pins the zoom, pixel and sheet arithmetic with fixed numbers, then drives the two live preview
 * panels that build on it. The panels sit in a QTabWidget and report to a Group that records the
 * calls, so a test clicks or moves the mouse and reads back what arrived. Where the viewport
 * decides a result, the expected value comes from ReplacePreviewGeometry itself, so the formulas
 * rest on the numeric tests at the top. The last two tests belong together: one feeds the scanner
 * panel from a simulated scanner and saves a picture, the other has it run by name and loads the
 * result.
 */
#include "../../../EditorTestSupport.h"
#include "support/BindingTestSupport.h"
#include "support/TestSupport.h"

#include "platform/ZvkScnCtrl3/ColorChart.h"
#include "rip/scanner/ScannerControl.h"
#include "rip/scanner/ScannerRecords.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/color/replace/IfReplaceGroupReport.h"
#include "rip/editor/color/replace/preview/PainterReplaceJob.h"
#include "rip/editor/color/replace/preview/PainterScannerImage.h"
#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"
#include "rip/editor/color/replace/preview/ReplacePreviewPanel.h"
#include "rip/editor/color/replace/preview/ScannerPreviewPanel.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlSpool.h"
#include "rip/scanner/ScannerImage.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

using editortest::L;
using rip::ReplacePreviewGeometry;

// ------------------------------------------------------------------ arithmetic

TEST(ReplacePreviewGeometryTest, FitAndZoomSteps)
{
    // The smaller ratio wins so that the whole page shows: 500/2000 = 0.25 against 400/1000 = 0.4.
    EXPECT_EQ(ReplacePreviewGeometry::fitMagnification(QSize(500, 400), QSize(2000, 1000)), 0.25);
    // Both ratios are above 1 here, 2.5 and 4, and the result is cut to 1.0.
    EXPECT_EQ(ReplacePreviewGeometry::fitMagnification(QSize(500, 400), QSize(200, 100)), 1.0) << "never enlarged";
    // A step multiplies by 1.1, with two exceptions in this table: from below 1.0 it lands on 1.0,
    // not on 0.25 * 1.1 = 0.275, and close to the top it goes to the maximum.
    struct Step {
        double from;
        double to;
    } in[] = {{0.25, 1.0}, {1.0, 1.1}, {1.1, 1.21}, {2.2, 2.42}, {2.3, ReplacePreviewGeometry::maxMagnification()}};
    for (const Step& s : in)
        EXPECT_NEAR(ReplacePreviewGeometry::zoomIn(s.from), s.to, 1e-12) << s.from;
    // 2.3 * 1.1 = 2.53 is still below the maximum of about 2.594, yet the maximum comes back. The
    // exact comparison shows that it is that very double, which the tolerance in the loop would
    // not.
    EXPECT_EQ(ReplacePreviewGeometry::zoomIn(2.3), ReplacePreviewGeometry::maxMagnification()) << "snapped exactly";
    EXPECT_NEAR(ReplacePreviewGeometry::maxMagnification(), std::pow(1.1, 10), 1e-9);
    // 1.15 / 1.1 is about 1.045, which is close enough to be pulled to 1.0 instead of stopping
    // just beside it.
    EXPECT_EQ(ReplacePreviewGeometry::zoomOut(1.15, 0.25), 1.0) << "within half a step of 1.0";
    // The second argument is the lowest magnification. From 1.0 there are no steps in between:
    // with 0.25 as the floor the result is 0.25 at once, with 1.0 it does not move.
    EXPECT_EQ(ReplacePreviewGeometry::zoomOut(1.0, 0.25), 0.25) << "below 1.0 the page preview goes to its fit";
    EXPECT_EQ(ReplacePreviewGeometry::zoomOut(1.0, 1.0), 1.0) << "the scanner stays at 1.0";
}

TEST(ReplacePreviewGeometryTest, PixelsUnderTheMouseAndPointsOfTheSheet)
{
    const QSize page(100, 50);
    // The viewer position is divided by the magnification and rounded, and the result must lie
    // inside the page, 0 to 99 by 0 to 49. So 49 / 0.5 = 98 is a column, while 50 / 0.5 = 100 is
    // the first one outside. At 2.0 the page is 200 wide on screen, yet position 199 gives 99.5,
    // rounds to 100 and has no pixel.
    struct Case {
        QPoint viewer;
        double m;
        std::optional<QPoint> pixel;
    } cases[] = {
        {{49, 24}, 0.5, QPoint(98, 48)},
        {{50, 0}, 0.5, std::nullopt},      // column P.w
        {{0, 25}, 0.5, std::nullopt},      // row P.h
        {{3, 3}, 2.0, QPoint(2, 2)},       // nearest(1.5)
        {{199, 99}, 2.0, std::nullopt},    // nearest(99.5) = 100
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplacePreviewGeometry::pixelAt(c.viewer, c.m, page), c.pixel) << c.viewer.x() << "," << c.viewer.y();

    // Both sides share one scale. The height allows 300/210, which makes the width 297 * 300 / 210
    // = 424.3, rounded to 424; filling the width of 600 would need a height of 424, more than the
    // 300 there are.
    EXPECT_EQ(ReplacePreviewGeometry::fitSheet(QSize(600, 300), cmn::DimDouble(297, 210)), QSize(424, 300))
        << "landscape limited by the height";
    // With 600 of height the width is the limit: 210 * 600 / 297 = 424.2.
    EXPECT_EQ(ReplacePreviewGeometry::fitSheet(QSize(600, 600), cmn::DimDouble(297, 210)), QSize(600, 424));
    // A portrait sheet in the same area: 210 * 300 / 297 = 212.1.
    EXPECT_EQ(ReplacePreviewGeometry::fitSheet(QSize(600, 300), cmn::DimDouble(210, 297)), QSize(212, 300));
    // An unknown sheet gives no size at all rather than an empty QSize, so callers have to test
    // the optional.
    EXPECT_EQ(ReplacePreviewGeometry::fitSheet(QSize(600, 300), std::nullopt), std::nullopt);

    // 200 mm over 100 pixels is 2 mm a pixel, and 100 mm over 50 is the same. As distances count
    // from the right and bottom edges, x 25 becomes 200 - 50 = 150 and y 10 becomes 100 - 20 = 80.
    const cmn::DimDouble sheet(200, 100);
    const auto at = [&](int x, int y) { return ReplacePreviewGeometry::sheetPoint(QPoint(x, y), QSize(100, 50), sheet); };
    ASSERT_TRUE(at(0, 0));
    EXPECT_EQ(at(0, 0)->getX(), 200.0) << "mm from the right edge";
    EXPECT_EQ(at(0, 0)->getY(), 100.0) << "mm from the bottom edge";
    // The far edge still belongs to the sheet: x 100 on an image 100 wide gives 0 mm, whereas
    // pixelAt refuses a column equal to the width. One step further, at 101, there is no point.
    EXPECT_EQ(at(100, 50)->getX(), 0.0);
    EXPECT_EQ(at(25, 10)->getX(), 150.0);
    EXPECT_EQ(at(25, 10)->getY(), 80.0);
    EXPECT_EQ(at(101, 0), std::nullopt);
}

// ------------------------------------------------------------------ the panels

// The working area as the previews see it: what they report.
class Group final : public rip::IfReplaceGroupReport
{
public:
    // A missing point is stored like a present one, so the lists tell "reported as none" from "not
    // reported".
    void reportPixelPoint(const std::optional<QPoint>& p) override { hovered << p; }
    void reportReplacePixelPoint(const std::optional<QPoint>& p) override { picked << p; }
    void reportCancelSetup(const std::optional<QPoint>& p) override { cancelled << p; }
    void reportPressPreviewUpdate() override { ++updates; }
    void reportScanStart(int index) override { scans << index; }
    void reportGetScannerImage() override { ++fetches; }
    void reportLabPixelPoint(const std::optional<cmn::PtDouble>& p) override { measured << p; }
    void reportClearCollection() override {}
    // The previews' tests use no converted colours, so an empty answer is enough.
    Colors<cmn::Cmyk> reportConvertLabToCmyk(const Colors<cmn::Lab>&) override { return {}; }
    void reportCollectionCmyk(const Colors<cmn::Cmyk>&) override {}
    void reportApplyColorCollection(const QString&) override {}
    void reportCollectionImport(const QStringList&) override {}

    QList<std::optional<QPoint>> hovered;
    QList<std::optional<QPoint>> picked;
    QList<std::optional<QPoint>> cancelled;
    QList<int> scans;
    QList<std::optional<cmn::PtDouble>> measured;
    int updates = 0;
    int fetches = 0;
};

class ReplacePreviewTest : public editortest::EditorTest
{
protected:
    // A colour job of two pages whose previews are 2000 x 1000 pictures, red and blue, open in
    // the editor; the record the colour tab hands to the preview.
    std::shared_ptr<rip::EditJobStructure> job()
    {
        const QString key = newJob(L("a.ps"), 2);
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        // The size is saved and the pictures are written before open(), so that they are in place
        // when the editor takes up the job. The size has to agree with the pictures made below.
        spool->setPreviewSize(QSize(2000, 1000));
        EXPECT_TRUE(dir->saveSpoolInfo());
        // Pages count from 1, and the spool supplies the file name belonging to each.
        for (int page = 1; page <= 2; ++page) {
            QImage picture(2000, 1000, QImage::Format_RGB32);
            picture.fill(page == 1 ? Qt::red : Qt::blue);
            // JPEG is lossy, so the tests look for a channel above 200 and not for an exact red or
            // blue.
            EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(page), "JPEG"));
        }
        open(editortest::ROLL, 0, {key});
        const rip::EditJobLister::Jobs jobs = controler().getJobEditor()->getJobLister().getJobs();
        // A fatal assertion cannot be used in a function that returns a value. If the list is
        // empty, value(0) yields a null pointer, which the caller can assert on.
        EXPECT_EQ(jobs.size(), 1);
        return jobs.value(0);
    }
    template <class W = QWidget>
    static W* in(rip::AbMappablePanel* panel, const char* name)
    {
        // Null when the component is of another class than W; the default W accepts any widget.
        return dynamic_cast<W*>(panel->getComponentMapper().getComponent(L(name)));
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        // Delivers what the click has queued, so that the caller can check the effects straight
        // away.
        QApplication::processEvents();
    }

    // Declared before the tabs, and so destroyed after them: the panels in the tabs hold this
    // object's address.
    Group group;
    QTabWidget tabs;
};

TEST_F(ReplacePreviewTest, ThePagePreviewShowsTheJobsPreviewAtItsFitAndReportsPixels)
{
    // Much smaller than the 2000 x 1000 pictures, so the fit has to come out below 1.0. The events
    // are run after show() to give the viewport its laid-out size before a fit is taken from it.
    tabs.resize(600, 500);
    auto* preview = new rip::ReplacePreviewPanel(&group, L("pl___r400"), &tabs);
    tabs.show();
    QApplication::processEvents();
    EXPECT_FALSE(in(preview, rip::ReplacePreviewPanel::CHK_REVERSAL)->isEnabled()) << "nothing without a job";
    EXPECT_FALSE(in(preview, rip::ReplacePreviewPanel::BTN_ZOOM_IN)->isEnabled());

    const std::shared_ptr<rip::EditJobStructure> record = job();
    ASSERT_TRUE(record);
    preview->forceSetEditJob(record);
    const double fit = preview->getMagnification();
    EXPECT_LT(fit, 1.0);
    // The style and the layout decide how much of the window the viewport gets, so the size is
    // asked for here and not written as a number.
    EXPECT_EQ(fit, ReplacePreviewGeometry::fitMagnification(
                       dynamic_cast<rip::ViewerSpnPanel*>(in(preview, rip::ReplacePreviewPanel::PNL_PREVIEW))->getViewport()->size(),
                       QSize(2000, 1000)));
    EXPECT_GT(preview->getPainter()->getJobImage().pixelColor(10, 10).red(), 200) << "page 1's own preview";
    preview->forceSetSelectedPage(2);
    EXPECT_GT(preview->getPainter()->getJobImage().pixelColor(10, 10).blue(), 200) << "page 2's own preview";
    preview->forceSetSelectedPage(3);
    EXPECT_EQ(preview->getSelectedPage(), 2) << "a page the job lacks is ignored";

    rip::StrategicViewer* viewer = dynamic_cast<rip::ViewerSpnPanel*>(in(preview, rip::ReplacePreviewPanel::PNL_PREVIEW))->getViewer();
    // Without tracking, Qt sends move events only while a button is held, and hovering would
    // report nothing.
    ASSERT_TRUE(viewer->hasMouseTracking());
    QTest::mouseMove(viewer, QPoint(20, 10));
    ASSERT_FALSE(group.hovered.isEmpty());
    EXPECT_EQ(group.hovered.last(), ReplacePreviewGeometry::pixelAt(QPoint(20, 10), fit, QSize(2000, 1000)));
    // A press without a release is enough: the panel reports on the press.
    QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(group.picked.size(), 1);
    QTest::mousePress(viewer, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(group.cancelled.size(), 1) << "the right button cancels";
    // Five pixels past the right edge of the shown page. With a fit of 0.25, for example, x is
    // 505, which stands for column 2020 of 2000.
    const QPoint beyond(int(2000 * fit) + 5, 5);
    QTest::mouseMove(viewer, beyond);
    EXPECT_EQ(group.hovered.last(), std::nullopt) << "off the page";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewer, &leave);
    EXPECT_EQ(group.hovered.last(), std::nullopt);
    // Back on the page first, because the last report is already none and the check after the
    // wheel would otherwise pass by itself.
    QTest::mouseMove(viewer, QPoint(20, 10));
    ASSERT_NE(group.hovered.last(), std::nullopt);
    // One notch of an ordinary wheel, turned down, in the viewer's own coordinates.
    QWheelEvent wheel(QPointF(20, 10), viewer->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer, &wheel);
    EXPECT_EQ(group.hovered.last(), std::nullopt) << "a wheel turn over the page forgets the pixel";

    // The fit is below 1.0, so one step in gives 1.0 and one step out returns to the same fit,
    // compared exactly. At the fit there is nowhere further down, and the button goes off.
    click(in(preview, rip::ReplacePreviewPanel::BTN_ZOOM_IN));
    EXPECT_EQ(preview->getMagnification(), 1.0);
    EXPECT_EQ(preview->getPainter()->getJobMagnification(), 1.0);
    click(in(preview, rip::ReplacePreviewPanel::BTN_ZOOM_OUT));
    EXPECT_EQ(preview->getMagnification(), fit);
    EXPECT_FALSE(in(preview, rip::ReplacePreviewPanel::BTN_ZOOM_OUT)->isEnabled());
}

TEST_F(ReplacePreviewTest, TheHighlightBlinksWithTheTimerAndStopsOnNone)
{
    auto* preview = new rip::ReplacePreviewPanel(&group, L("pl___r400"), &tabs);
    tabs.show();
    preview->forceSetEditJob(job());
    QAbstractButton* reversal = in<QAbstractButton>(preview, rip::ReplacePreviewPanel::CHK_REVERSAL);
    EXPECT_FALSE(in(preview, rip::ReplacePreviewPanel::BTN_UPDATE)->isEnabled());
    // The update button follows this tick: disabled before it, enabled after it.
    click(reversal);
    EXPECT_TRUE(preview->forceGetReversal());
    EXPECT_TRUE(in(preview, rip::ReplacePreviewPanel::BTN_UPDATE)->isEnabled());
    EXPECT_EQ(group.updates, 1) << "ticking asks for the highlight";

    QImage highlight(8, 8, QImage::Format_RGB32);
    highlight.fill(Qt::green);
    preview->forceSetReplaceJobImage(highlight);
    ASSERT_TRUE(preview->isFlicker());
    EXPECT_EQ(preview->getFlickerTimer()->interval(), 1000);
    // A second highlight during the blinking has to reuse the running timer, since two timers
    // would both toggle the same state.
    preview->forceSetReplaceJobImage(highlight);
    EXPECT_EQ(preview->findChildren<QTimer*>().size(), 1) << "one timer";
    // The phase at this moment is not known, so it serves as the reference: the test waits for the
    // opposite state and then for the return. 5000 ms leaves room for several periods of 1000 ms.
    const bool first = preview->getPainter()->isDrawReplaceJob();
    QTRY_VERIFY_WITH_TIMEOUT(preview->getPainter()->isDrawReplaceJob() != first, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(preview->getPainter()->isDrawReplaceJob() == first, 5000);
    preview->forceSetReplaceJobImage(QImage());
    EXPECT_FALSE(preview->isFlicker());

    // Started anew, so that clearing the data has a running blink to stop. The clear also drops
    // the job's picture, which the empty highlight above was not checked for.
    preview->forceSetReplaceJobImage(highlight);
    preview->forceReplaceDataClear();
    EXPECT_FALSE(preview->isFlicker());
    EXPECT_TRUE(preview->getPainter()->getJobImage().isNull());
}

TEST_F(ReplacePreviewTest, TheScannerPreviewFitsTheSheetAndMeasuresLeftPressesOnly)
{
    tabs.resize(700, 450);
    auto* scanner = new rip::ScannerPreviewPanel(&group, L("pl___r401"), &tabs);
    tabs.show();
    QApplication::processEvents();
    for (const char* name : {rip::ScannerPreviewPanel::CMB_SCANNER, rip::ScannerPreviewPanel::BTN_START,
                             rip::ScannerPreviewPanel::BTN_ZOOM_IN, rip::ScannerPreviewPanel::BTN_ZOOM_OUT})
        EXPECT_FALSE(in(scanner, name)->isEnabled()) << name << ": no scanners yet";
    scanner->forceSetScannerName(QStringList{L("Desk"), L("Wide")});
    EXPECT_EQ(in<QComboBox>(scanner, rip::ScannerPreviewPanel::CMB_SCANNER)->count(), 2);
    EXPECT_TRUE(in(scanner, rip::ScannerPreviewPanel::BTN_START)->isEnabled());
    EXPECT_FALSE(in(scanner, rip::ScannerPreviewPanel::BTN_ZOOM_IN)->isEnabled()) << "no sheet yet";
    // The second entry, so that a panel reporting a fixed 0 would be noticed.
    in<QComboBox>(scanner, rip::ScannerPreviewPanel::CMB_SCANNER)->setCurrentIndex(1);
    click(in(scanner, rip::ScannerPreviewPanel::BTN_START));
    EXPECT_EQ(group.scans, QList<int>{1});
    EXPECT_FALSE(in(scanner, rip::ScannerPreviewPanel::BTN_START)->isEnabled()) << "disabled while scanning";

    // The sheet's size is what gives the panel an image size at 1.0: the sheet fitted into the
    // visible area. Its longer side is what the scanner is later asked for.
    scanner->forceSetManuscriptSize(cmn::DimDouble(297, 210));
    const QSize visible = dynamic_cast<rip::ViewerSpnPanel*>(in(scanner, rip::ScannerPreviewPanel::PNL_PREVIEW))->getViewport()->size();
    ASSERT_TRUE(scanner->getMinImageSize());
    EXPECT_EQ(*scanner->getMinImageSize(), *ReplacePreviewGeometry::fitSheet(visible, cmn::DimDouble(297, 210)));
    EXPECT_EQ(scanner->forceGetLongerEdge(), std::max(scanner->getMinImageSize()->width(), scanner->getMinImageSize()->height()));
    EXPECT_EQ(scanner->forceGetTrimSize(), std::nullopt);

    rip::ScannerImage delivered;
    // Setting the sizes is enough to give the holder a picture, so no scanner is needed in this
    // test.
    delivered.notifyImegeSize(100, 100, scanner->getMinImageSize()->width(), scanner->getMinImageSize()->height());
    scanner->forceSetScannerImage(&delivered);
    EXPECT_TRUE(delivered.getScannerImage().isNull()) << "the holder is emptied";
    EXPECT_FALSE(scanner->getPainter()->getScannerImage().isNull());
    EXPECT_TRUE(in(scanner, rip::ScannerPreviewPanel::BTN_ZOOM_IN)->isEnabled());
    EXPECT_FALSE(in(scanner, rip::ScannerPreviewPanel::BTN_ZOOM_OUT)->isEnabled()) << "at 1.0";
    click(in(scanner, rip::ScannerPreviewPanel::BTN_ZOOM_IN));
    EXPECT_NEAR(scanner->getMagnification(), 1.1, 1e-12);
    EXPECT_EQ(group.fetches, 1) << "a zoom fetches the image at the new size";

    rip::StrategicViewer* viewer = dynamic_cast<rip::ViewerSpnPanel*>(in(scanner, rip::ScannerPreviewPanel::PNL_PREVIEW))->getViewer();
    // Read after the zoom, as the presses below are in pixels of the enlarged image.
    const QSize image = *scanner->getImageSize();
    QTest::mousePress(viewer, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(group.measured.isEmpty()) << "only the left button measures";
    // Different values for x and y, so that swapped axes would show. One pixel across is worth 297
    // / width mm and is subtracted from 297, as the distance counts from the right.
    QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(1, 2));
    ASSERT_EQ(group.measured.size(), 1);
    ASSERT_TRUE(group.measured.last());
    EXPECT_DOUBLE_EQ(group.measured.last()->getX(), 297.0 - 297.0 / image.width()) << "mm from the right edge";
    EXPECT_DOUBLE_EQ(group.measured.last()->getY(), 210.0 - 2 * 210.0 / image.height()) << "mm from the bottom edge";
    // A press outside is still reported, as none, so the last entry changes.
    QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(image.width() + 3, 0));
    EXPECT_EQ(group.measured.last(), std::nullopt) << "beyond the image";

    // An empty list takes the controls back, the zoom included, although an image was delivered
    // before.
    scanner->forceSetScannerName(QStringList{});
    EXPECT_FALSE(in(scanner, rip::ScannerPreviewPanel::CMB_SCANNER)->isEnabled());
    EXPECT_FALSE(in(scanner, rip::ScannerPreviewPanel::BTN_ZOOM_IN)->isEnabled());
}

TEST_F(ReplacePreviewTest, NoCaptionFallsBackToTheUndefinedText)
{
    // The tab titles as the window's localisation gives them.
    rip::ComponentLocalizer::getInstance().localizeFromComponent(new rip::ReplacePreviewPanel(&group, L("pl___r400"), &tabs));
    rip::ComponentLocalizer::getInstance().localizeFromComponent(new rip::ScannerPreviewPanel(&group, L("pl___r401"), &tabs));
    QStringList bad;
    // The text key r400 is the tail of the panel's name, pl___r400.
    EXPECT_EQ(tabs.tabText(0), rip::LiteralLocalizer::getInstance().getString(L("r400")));
    // A tab needs a title, so an empty one counts as bad too.
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i).contains(L("Undefined")) || tabs.tabText(i).isEmpty())
            bad << tabs.tabText(i);
    for (QWidget* w : tabs.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        // Empty text passes here, since a widget may have no caption. Tool tips are looked at on
        // widgets of any class, not just on buttons and labels.
        if (text.contains(L("Undefined")) || w->toolTip().contains(L("Undefined")))
            bad << w->objectName() + L(": ") + text + w->toolTip();
    }
    EXPECT_TRUE(bad.isEmpty()) << bad.join(u'\n').toStdString();
}

} // namespace

// ------------------------------------------------------------------ picture

namespace {

// The scanner preview over the simulated scanner (its colour chart), as the working area feeds
// it: the scanner list, a scan, the sheet's size and its image at the preview's size.
class ScannerPictureTest : public testsupport::InstallationFixture
{
};

// The DISABLED_ prefix keeps GoogleTest from running this in a normal run; the test below asks for
// it by its full name.
TEST_F(ScannerPictureTest, DISABLED_ScannerPicture)
{
    const QString simulation = path(QStringLiteral("Simulation"));
    ASSERT_TRUE(QDir().mkpath(simulation));
    // Put in place before the control is created, as this chart is what the simulated scanner has
    // to show.
    ASSERT_TRUE(platform::makeColorChart().save(simulation + QStringLiteral("/ColorChart.png")));
    Group group;
    QTabWidget tabs;
    auto* scanner = new rip::ScannerPreviewPanel(&group, L("pl___r401"), &tabs);
    rip::ComponentLocalizer::getInstance().localizeFromComponent(scanner);
    tabs.resize(560, 460);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));

    rip::ScannerControl control(testsupport::RecordingLog::make(QStringLiteral("scanner")).logger);
    rip::ScannerRecords records;
    // Zero means success for the control's calls here. Each one builds on those before it, so the
    // first failure ends the test.
    ASSERT_EQ(control.getScannerInfo(*i_env, records), 0);
    QStringList names;
    for (int i = 0; i < records.size(); ++i)
        names << records.getRecord(i).getString(QStringLiteral("ScannerName"));
    scanner->forceSetScannerName(names);
    // startScan() takes no index, so the scanner has to be chosen beforehand.
    control.setScannerIndex(0);
    ASSERT_EQ(control.startScan(), 0);
    cmn::DimDouble size;
    ASSERT_EQ(control.getManuscriptSize(size), 0);
    // Must come before forceGetLongerEdge() below, because the longer edge derives from the sheet
    // fitted into the viewport.
    scanner->forceSetManuscriptSize(size);
    rip::ScannerImage image;
    ASSERT_EQ(control.getScannerImage(scanner->forceGetLongerEdge(), cmn::RectDouble(), image), 0);
    scanner->forceSetScannerImage(&image);
    // The panel has taken the picture over by now, so the scanner is no longer needed.
    control.closeScanner();
    QTest::qWait(200);
    ASSERT_TRUE(tabs.grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(ScannerPicture, IsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    // The name is a plain string that the compiler does not check: renaming the fixture or the
    // test above means changing it here too.
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("ScannerPictureTest.DISABLED_ScannerPicture"),
                                                      QStringLiteral("colour-replace-scanner.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    // Loading the file again shows that it holds a readable picture and does not merely exist.
    EXPECT_FALSE(QImage(shot).isNull());
}

} // namespace
