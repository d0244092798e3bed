// The tiling tab of the job editor with its two previews, as the operator meets it on the roll
// printer: a job with a real preview picture tiled 3 x 2, saved as pictures under a display
// server of its own for a person to look at.

#include "PreviewTestSupport.h"

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/image/FlClImageEditPanel.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/VrClImageEditPanel.h"
#include "rip/editor/image/VrTileEditPanel.h"
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/editor/image/preview/PainterLedPointer.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/jobdocs/JobDocsTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using previewtest::L;
using previewtest::PreviewTest;

// Builds the editor's layout and tiling tabs over jobs with real pictures on disk, shows them in a
// window and saves what the window shows. The drawing tests carry the DISABLED_ prefix, so a
// normal run passes them by; the plain tests at suite TilePicturesSavedTest start them by full
// name under xvfb and check the saved files. The two sides meet in TOVRA_TEST_SCREENSHOT, the path
// of the main picture, and a drawing test skips when it is empty. Each drawing test writes its
// jobs' files first, then opens the editor, targets the panel, shows it and grabs it.
class TilePicturesTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        // Tiling is switched on in the roll printer's model before a test opens the editor for it.
        rollModel->set(L(rip::AbPropModel::F_TILING), true);
        rip::LayoutPreviewFactory::registerClasses();
    }

    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so its widgets do not outlive the
        // documents they were given. A skipped test leaves the pointer null, and deleting null
        // does nothing.
        delete pane;
        PreviewTest::TearDown();
    }

    // The tab bound to a 600 x 400 mm job of a striped picture, tiled 3 x 2.
    rip::VrTileEditPanel* tab()
    {
        const QString key = newJob(L("poster.ps"));
        // One pixel stands for one mm of the 600 x 400 mm size set below.
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor(250, 240, 200));
        QPainter g(&picture);
        // Six stripes 50 pixels wide start every 100 pixels, with hues 0, 60, up to 300. A 200 mm
        // column therefore holds two stripes of its own colours: 0 and 60 in the first, 240 and
        // 300 in the third, which tells the tiles apart by eye.
        for (int i = 0; i < 6; ++i)
            g.fillRect(QRect(i * 100, 0, 50, 400), QColor::fromHsv(i * 60, 180, 230));
        g.setPen(QPen(Qt::darkBlue, 12));
        g.drawEllipse(QRect(150, 60, 300, 280));
        // Painting ends here so that no painter is still active on the image when it is saved.
        g.end();
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        // The size in the spool information has to agree with the picture file written next, whose
        // name the spool gives for page 1.
        spool->setPreviewSize(picture.size());
        EXPECT_TRUE(dir->saveSpoolInfo());
        EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(1), "PNG"));
        // The picture and the spool information are on disk before the editor opens the job.
        rip::AbJobEditor* editor = open(editortest::ROLL, rip::MethodLiteral::IDX_COLOR, {key});
        EXPECT_NE(editor, nullptr);
        // This is the editor's own structure of the job, so the changes made through it in
        // divide() are made to the job the editor holds.
        job = editor->getJobLister().getJobs().first();
        job->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(600.0, 400.0));
        // The division is in place before the panel is given the job.
        divide();
        pane = new QTabWidget();
        auto* t = new rip::VrTileEditPanel(editor, L(rip::EditorTabs::PNL_TILE), pane, rip::AbJobEditor::JOB_EDIT_MODE_TILE);
        t->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
        t->forceDisp();
        pane->resize(1400, 900);
        pane->show();
        // The window must really be on the screen before it is grabbed or takes mouse events; the
        // short wait after it lets pending layout and paint events run.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane));
        QTest::qWait(200);
        return t;
    }

    // Three columns and two rows of 200 mm, three tiles to print.
    void divide()
    {
        // Needs the job that tab() has stored.
        rip::XmlEdit& e = *job->getEditParam();
        // The columns add up to 600 mm and the rows to 400 mm, the whole work area. Tiles are
        // numbered from 1, column first, so (3, 2) is the last column of the second row.
        tile(e, {200.0, 200.0, 200.0}, {200.0, 200.0}, {0.0, 0.0, 600.0, 400.0}, rip::XmlEdit::IDX_TILE_PRINT_SPECIFY,
             {{1, 1}, {2, 1}, {3, 2}});
        e.setTileScanInterval(200.0);
        e.setTileFeedInterval(200.0);
        e.setTilePrintNumber(true);
        // A divided job keeps its division only with its tiles placed.
        rip::PositionJob& position = job->getPositionJob();
        // A negative index means that the tile has no placement yet. Calling this again thus
        // neither doubles a tile nor puts a moved one back. New tiles lie 220 mm apart, which
        // leaves 20 mm between them: (2, 1) goes to (220, 0) and (3, 2) to (440, 220).
        for (const QPoint& t : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 2)})
            if (position.getTileIndex(t) < 0)
                position.addTile(t, cmn::PtDouble((t.x() - 1) * 220.0, (t.y() - 1) * 220.0));
    }

    QString shotNamed(const char* name) const
    {
        // The extra pictures go into the folder of the main one, where the test that started this
        // run looks for them.
        return QFileInfo(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")).dir().absoluteFilePath(L(name));
    }

    QList<std::shared_ptr<rip::EditJobStructure>> pictureJobs(int printerNo);
    void expectBoxesAtTheirDots(rip::AbLayoutPreviewPanel* preview, rip::AbXmlArea& area, const cmn::DimDouble& rests,
                                       const QList<std::shared_ptr<rip::EditJobStructure>>& made);
    // The first pages of the three jobs get the hues 40, 160 and 280, and the second page of the
    // last job 320, so no two pictures share a colour. The remainder keeps the hue below 360.
    static QColor pictureColor(int job, int page) { return QColor::fromHsv((job * 120 + page * 40) % 360, 150, 235); }
    // Scan and feed offsets in mm, by job number. The jobs stay clear of each other: the first
    // ends at 170 mm in scan, the second begins at 300 mm, and the third begins at 200 mm in feed,
    // past the 120 mm where the others end.
    static constexpr double OFFSETS[3][2] = {{20, 20}, {300, 20}, {20, 200}};

    // Null until tab() has opened the editor.
    std::shared_ptr<rip::EditJobStructure> job;
    QTabWidget* pane = nullptr;
};

// Run by the test below under a display server of its own.
TEST_F(TilePicturesTest, DISABLED_TilingTabPictures)
{
    if (qEnvironmentVariable("TOVRA_TEST_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "run by TheTilingTabIsSavedUnderXvfbForAPersonToLookAt";
    rip::VrTileEditPanel* t = tab();
    // Found by class and object name among the tab's descendants; the check below stops the test
    // before a null result is used.
    auto* preview = t->findChild<rip::TilePreviewPanel*>(L("pl_____tp"));
    ASSERT_NE(preview, nullptr);
    // The same division is written again, while tiles already placed keep their offsets. The tab
    // is then targeted anew, this time with the fixture's layout and print documents instead of
    // the editor's.
    divide();
    t->forceSetTarget(area, layout, print, job);
    t->forceDisp();
    preview->forceDisp();
    QTest::qWait(200);
    ASSERT_TRUE(pane->grab().save(shotNamed("tile-preview-size.png")));

    // A real click on the radio button changes the mode, so the second picture shows what an
    // operator would get.
    QTest::mouseClick(preview->findChild<QAbstractButton*>(L(rip::TilePreviewPanel::RDO_MOUSE_TILE)), Qt::LeftButton);
    QTest::qWait(200);
    ASSERT_TRUE(pane->grab().save(shotNamed("tile-preview-tiles.png")));

    // The layout page: the free location on, tile (2, 1) moved and selected.
    divide();
    // The free location is switched on in the job's document here and in the preview itself below;
    // with it off in the preview, a drag is ignored.
    job->getEditParam()->setTileFreeLocation(true);
    auto* layoutPreview = t->findChild<rip::AbVrTileLayPrevPanel*>(L("pl_____lp"));
    ASSERT_NE(layoutPreview, nullptr);
    auto* page = t->findChild<QWidget*>(L("pl___t205"));
    // Brings the page with the layout preview to the front, since the drag below needs a visible
    // viewer. The search looks only below the tab, so it does not find the outer window's own tab
    // widget. A page matches if it contains the preview or is the named page itself.
    if (auto* tabs = t->findChild<QTabWidget*>(); tabs != nullptr && page != nullptr)
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(layoutPreview) || tabs->widget(i) == page)
                tabs->setCurrentIndex(i);
    layoutPreview->forceSetFreeLocation(true);
    layoutPreview->forceSetTarget(area, layout, print, {job});
    layoutPreview->forceDisp();
    QTest::qWait(200);
    rip::StrategicViewer* v = layoutPreview->getPreviewPanel()->getViewer();
    auto* painter = dynamic_cast<rip::JobPainterTile*>(layoutPreview->getJobPainterMapper().getJobPainter(job->getSubDir()));
    ASSERT_NE(painter, nullptr);
    // The tile's rectangle counts from the corner of the draw area, while mouse events count from
    // the corner of the viewer, so the draw area's corner is added.
    const QPoint c = (painter->getJobRect(v, QPoint(2, 1)).center() + QPointF(v->getDrawArea().topLeft())).toPoint();
    QTest::mousePress(v, Qt::LeftButton, {}, c);
    // Offsets grow to the left and upwards, so 30 dots left and 20 dots up raise both offsets of
    // the tile.
    QTest::mouseMove(v, c + QPoint(-30, -20));
    QTest::mouseRelease(v, Qt::LeftButton, {}, c + QPoint(-30, -20));
    QTest::qWait(200);
    EXPECT_EQ(layoutPreview->getSelectedTile(), QPoint(2, 1));
    ASSERT_TRUE(pane->grab().save(shotNamed("tile-layout-preview.png")));
    // The main picture is written last. A failed assertion above ends the test before this line,
    // so the file appears only after the other three are saved.
    ASSERT_TRUE(pane->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(TilePicturesSavedTest, TheTilingTabIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    // The name must stay equal to the suite and test name of the drawing test above.
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("TilePicturesTest.DISABLED_TilingTabPictures"),
                                                      QStringLiteral("tile-pictures.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    // The same names as those given to shotNamed() above, looked up beside the main picture.
    for (const char* name : {"tile-preview-size.png", "tile-preview-tiles.png", "tile-layout-preview.png"}) {
        const QImage picture(QFileInfo(shot).dir().absoluteFilePath(L(name)));
        EXPECT_FALSE(picture.isNull()) << name;
        // The window is made 1400 wide, so a width of 600 or less means the tab was not shown at
        // its size.
        EXPECT_GT(picture.width(), 600) << name;
    }
}

// Three jobs of real pictures: plain (150 x 100 mm), three copies in a row 10 mm apart, and
// two pages turned by 90 degrees and mirrored; every page printed.
QList<std::shared_ptr<rip::EditJobStructure>> TilePicturesTest::pictureJobs(int printerNo)
{
    QStringList keys;
    // Only the third job has two pages.
    for (int n = 0; n < 3; ++n)
        keys.append(newJob(L("poster.ps"), n == 2 ? 2 : 1));
    for (const QString& key : keys) {
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        // A missing page count is taken as one page.
        for (int page = 1; page <= spool->getPages().value_or(1); ++page) {
            QImage picture(300, 200, QImage::Format_RGB32);
            picture.fill(pictureColor(int(keys.indexOf(key)), page));
            QPainter g(&picture);
            g.setPen(QPen(Qt::black, 8));
            // The label gives job and page counted from 1, such as "3 / 2". With the short line at
            // the top left it shows a person whether the picture is turned or mirrored. Both marks
            // stay away from the middle of the right edge, where expectBoxesAtTheirDots() reads
            // the plain colour.
            g.drawText(QRect(0, 0, 300, 200), Qt::AlignCenter, QStringLiteral("%1 / %2").arg(keys.indexOf(key) + 1).arg(page));
            g.drawLine(0, 0, 120, 0);
            g.end();
            spool->setPreviewSize(picture.size());
            // PNG loses nothing, so the colours can later be compared exactly, although the file
            // bears the name asked for as JPEG.
            EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(page), "PNG"));
        }
        EXPECT_TRUE(dir->saveSpoolInfo());
        QList<qint32> printed;
        for (int page = 1; page <= spool->getPages().value_or(1); ++page)
            printed.append(page);
        dir->createRipInfo()->setPages(std::make_shared<QList<qint32>>(printed));
        EXPECT_TRUE(dir->saveRipInfo());
    }
    rip::AbJobEditor* editor = open(printerNo, rip::MethodLiteral::IDX_COLOR, keys);
    EXPECT_NE(editor, nullptr);
    // An assertion that leaves the function cannot be used in one that returns a value, so a
    // failed opening is recorded and an empty list returned; the callers stop on its size.
    if (editor == nullptr)
        return {};
    const auto made = editor->getJobLister().getJobs();
    EXPECT_EQ(made.size(), 3);
    for (int n = 0; n < made.size(); ++n) {
        rip::XmlEdit& e = *made[n]->getEditParam();
        // The third job is given an upright size because it is turned by 90 degrees below; 100 x
        // 150 mm keeps the 3 : 2 sides of its 300 x 200 pixel picture.
        e.setScale(std::make_shared<cmn::DimDouble>(n == 2 ? 100.0 : 150.0, n == 2 ? 150.0 : 100.0));
        made[n]->getPositionJob().setOffset(cmn::PtDouble(OFFSETS[n][0], OFFSETS[n][1]));
    }
    // Three copies of 150 mm with two gaps of 10 mm make 470 mm in scan, the width expected in
    // expectBoxesAtTheirDots().
    made[1]->getEditParam()->setDuplicateCount(3);
    made[1]->getEditParam()->setDuplicateScanCount(3);
    made[1]->getEditParam()->setDuplicateMarginScan(10.0);
    made[2]->getEditParam()->setRotate(rip::XmlEdit::IDX_ROTATE_90);
    made[2]->getEditParam()->setMirror(true);
    made[2]->getEditParam()->setPageScanCount(2);
    return made;
}

// Each job's box lies at the dots its documents give (within a dot): its right-bottom corner
// at the layout's offset, less the display range's margin, and as large as the job; the
// plain picture and the first copy show their colour just inside the right edge, the media
// or table just outside.
void TilePicturesTest::expectBoxesAtTheirDots(rip::AbLayoutPreviewPanel* preview, rip::AbXmlArea& area,
                                              const cmn::DimDouble& rests,
                                              const QList<std::shared_ptr<rip::EditJobStructure>>& made)
{
    rip::StrategicViewer* v = preview->getPreviewPanel()->getViewer();
    // The preview must have been displayed before the call, as the colours are read from what it
    // shows now.
    const QImage screen = v->getScreenImage();
    // Offsets count from the print area's corner, which lies the table's rests (flatbed) from
    // the corner of the media or table; the display range begins its margin before that.
    const rip::AbXmlArea::RectRef printArea = area.queryPrintArea();
    const cmn::DimDouble margin(
        preview->getRBMargin().getWidth() + rests.getWidth() + (printArea ? printArea->getX() : 0.0),
        preview->getRBMargin().getHeight() + rests.getHeight() + (printArea ? printArea->getY() : 0.0));
    // The third entry is a filler: the turned, two-page job has its size calculated in the loop
    // instead.
    const double sizes[3][2] = {{150.0, 100.0}, {470.0, 100.0}, {0.0, 0.0}};
    for (int n = 0; n < made.size(); ++n) {
        const cmn::DimDouble size = n == 2 ? rip::JobSizeCalc::getJobOutputSize(*print, made[n].get())
                                           : cmn::DimDouble(sizes[n][0], sizes[n][1]);
        // The right-bottom corner is the one nearest the origin, and the left-top one lies further
        // out by the job's size. For the second job that is 300 mm and 300 + 470 = 770 mm in scan,
        // each plus the margin.
        const cmn::PtDouble rb =
            v->convPointToDot(cmn::PtDouble(OFFSETS[n][0] + margin.getWidth(), OFFSETS[n][1] + margin.getHeight()));
        const cmn::PtDouble lt = v->convPointToDot(cmn::PtDouble(OFFSETS[n][0] + margin.getWidth() + size.getWidth(),
                                                                 OFFSETS[n][1] + margin.getHeight() + size.getHeight()));
        rip::AbJobPainter* painter = preview->getJobPainterMapper().getJobPainter(made[n]->getSubDir());
        // This leaves only the helper, not the test that called it.
        ASSERT_NE(painter, nullptr);
        // The class of the painter follows the kind of job: single, copies or pages. The last two
        // are asked for the rectangle around the whole group, because it is compared with the size
        // of the whole job.
        QRectF box;
        if (auto* single = dynamic_cast<rip::JobPainter*>(painter))
            box = single->getJobRect(v);
        else if (auto* copies = dynamic_cast<rip::JobPainterDuplicate*>(painter))
            box = copies->getJobRect(v, true);
        else if (auto* pages = dynamic_cast<rip::JobPainterPages*>(painter))
            box = pages->getJobRect(v, true);
        // The box is expected one dot before the converted corner, with one dot of tolerance
        // either way: a corner at dot 100 accepts 98 to 100.
        EXPECT_NEAR(box.left(), lt.getX() - 1, 1.0) << "job " << n;
        EXPECT_NEAR(box.top(), lt.getY() - 1, 1.0) << "job " << n;
        EXPECT_NEAR(box.right(), rb.getX() - 1, 1.0) << "job " << n;
        EXPECT_NEAR(box.bottom(), rb.getY() - 1, 1.0) << "job " << n;
        // The colour check covers the first two jobs only, whose right edge shows an unturned
        // first page.
        if (n == 2)
            continue;
        // Half way up the box, well clear of the line drawn along the picture's top. The distances
        // of 4 dots inside and 3 outside are larger than the tolerance allowed for the edges.
        const int y = int((lt.getY() + rb.getY()) / 2);
        EXPECT_EQ(QColor(screen.pixel(int(rb.getX()) - 4, y)).rgb(), pictureColor(n, 1).rgb()) << "job " << n;
        EXPECT_NE(QColor(screen.pixel(int(rb.getX()) + 3, y)).rgb(), pictureColor(n, 1).rgb()) << "job " << n;
    }
}

// The layout tab of the roll printer with the three jobs, the first selected; run under xvfb
// below.
TEST_F(TilePicturesTest, DISABLED_LayoutTabPicture)
{
    if (qEnvironmentVariable("TOVRA_TEST_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "run by TheLayoutTabIsSavedUnderXvfbForAPersonToLookAt";
    const auto made = pictureJobs(editortest::ROLL);
    // Also stops the test when the editor did not open, since the list is then empty.
    ASSERT_EQ(made.size(), 3);
    // The editor that pictureJobs() has just opened.
    rip::AbJobEditor* editor = controler().getJobEditor();
    pane = new QTabWidget();
    auto* t = new rip::VrClImageEditPanel(editor, L("pl___t200"), pane, 0);
    t->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), made);
    t->forceDisp();
    pane->resize(1400, 900);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    QTest::qWait(300);
    auto* preview = t->findChild<rip::AbVrLayoutPreviewPanel*>(L("pl_____lp"));
    ASSERT_NE(preview, nullptr);
    // No click was made: the tab selects the first job by itself.
    EXPECT_TRUE(preview->getSelection()->getSelected(made[0]->getSubDir()));
    // A roll has no table rests, so they are passed as zero.
    expectBoxesAtTheirDots(preview, *area, {}, made);
    ASSERT_TRUE(pane->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

// The flatbed layout tab (a 1860 x 1010 mm table, the print area "Table" of 1200 x 800 mm at
// its corner) with the same three jobs and the LED pointer showing the area the printer
// measured (P1 200, 100 mm to P2 800, 500 mm); run under xvfb below.
TEST_F(TilePicturesTest, DISABLED_FlatbedLayoutTabPicture)
{
    if (qEnvironmentVariable("TOVRA_TEST_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "run by TheFlatbedLayoutTabIsSavedUnderXvfbForAPersonToLookAt";
    // Needed before the area model is created by its factory further down.
    rip::AreaClasses::registerClasses();
    // The table size and the LED ability go into the model before the controller changes to the
    // flatbed.
    flatModel->set(L("AreaScan"), 1860.0);
    flatModel->set(L("AreaFeed"), 1010.0);
    flatModel->set(L(rip::AbPropModel::A_POSITION_ADJUSTMENT_LED), true);
    addPreset(L("Table"), 0.0, 0.0, 1200.0, 800.0);
    auto measured = std::make_shared<jobdocs::TestStatus>(*previewStat);
    // The status keeps its points in the printer's axes: feed first.
    measured->notifyAreaStatus(100, 200, 500, 800);
    // Guards the swap of axes: the first pair given, feed 100 and scan 200, must come back as x
    // 200 and y 100.
    ASSERT_EQ(measured->getmmP1Point(), QPoint(200, 100));
    // The factory set in SetUp() knows only the roll printer. The old instance is dropped first,
    // as there, and the new factory is in place before the flatbed is selected.
    rip::PrnStatControlers::disposeInstance();
    rip::PrnStatControlers::setControlerFactory([this](int n) -> std::shared_ptr<rip::AbPrnStatControler> {
        return n == editortest::FLAT ? previewStat : nullptr;
    });
    controler().setPrinterNo(editortest::FLAT);
    const auto made = pictureJobs(editortest::FLAT);
    ASSERT_EQ(made.size(), 3);
    auto flatArea = newDoc<rip::XmlAreaF>(editortest::FLAT);
    // The name must be that of the preset added above, which puts the print area at the table's
    // corner.
    flatArea->setPrintAreaName(L("Table"));
    rip::AbJobEditor* editor = controler().getJobEditor();
    pane = new QTabWidget();
    auto* t = new rip::FlClImageEditPanel(editor, L("pl___t200"), pane, 0);
    t->forceSetTarget(flatArea, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), made);
    t->forceDisp();
    auto* preview = t->findChild<rip::AbFlLayPrevPanel*>(L("pl_____lp"));
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->getLedPointer(), nullptr);
    // What the position-adjustment panel does when the printer reports the measured area.
    previewStat->setStatus(measured);
    preview->forceSetLedState(rip::PainterLedPointer::LED_STATE_AREA);
    preview->forceGetLed();
    pane->resize(1400, 900);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    QTest::qWait(300);
    // The pointer was set while the window was still hidden, so the preview is displayed again at
    // its final size before anything is measured.
    preview->forceDisp();
    QTest::qWait(100);
    const std::shared_ptr<rip::AbInfArea> model = rip::InfAreaFactory::getInstance().create();
    ASSERT_TRUE(model);
    const cmn::DimDouble rests(model->getTableRightRest(), model->getTableBottomRest());
    expectBoxesAtTheirDots(preview, *flatArea, rests, made);
    ASSERT_TRUE(pane->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
    // The LED pointer marks P1 at its dots, past the table's rests and the display margin:
    // switched off, the pixels there change back; inside the measured area nothing is drawn.
    rip::StrategicViewer* v = preview->getPreviewPanel()->getViewer();
    const cmn::DimDouble margin = preview->getRBMargin();
    const auto dotOf = [&](double x, double y) {
        // The print area's own offset is left out because "Table" starts at 0, 0.
        return v->convPointToDot(cmn::PtDouble(x + rests.getWidth() + margin.getWidth(), y + rests.getHeight() + margin.getHeight()));
    };
    // Taken before the pointer is switched off; the state of the pointer is the only thing the
    // test changes between the two images.
    const QImage on = v->getScreenImage();
    preview->forceSetLedState(rip::PainterLedPointer::LED_STATE_NONE);
    preview->forceDisp();
    QTest::qWait(100);
    const QImage off = v->getScreenImage();
    // Dots are compared at equal coordinates, which needs images of equal size.
    ASSERT_EQ(on.size(), off.size());
    // Counts the changed dots in a 5 x 5 square around the point, from 0 to 25, so a mark that is
    // a dot or two off is still found.
    const auto changedAround = [&](const cmn::PtDouble& at) {
        int changed = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint p(int(at.getX()) + dx, int(at.getY()) + dy);
                changed += on.pixel(p) != off.pixel(p) ? 1 : 0;
            }
        return changed;
    };
    EXPECT_GT(changedAround(dotOf(200.0, 100.0)), 0);
    EXPECT_GT(changedAround(dotOf(800.0, 500.0)), 0);
    // The middle of the measured area: 500 lies half way between 200 and 800, and 300 between 100
    // and 500.
    EXPECT_EQ(changedAround(dotOf(500.0, 300.0)), 0);
}

TEST(TilePicturesSavedTest, TheFlatbedLayoutTabIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    // Must match the name of the flatbed drawing test, which saves a single picture, so only the
    // returned path is checked.
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("TilePicturesTest.DISABLED_FlatbedLayoutTabPicture"),
                                                      QStringLiteral("layout-preview-flatbed.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    EXPECT_GT(QImage(shot).width(), 600);
}

TEST(TilePicturesSavedTest, TheLayoutTabIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    // Must match the name of the roll printer's drawing test; an empty path means that no picture
    // came back, and the error text then says why.
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("TilePicturesTest.DISABLED_LayoutTabPicture"),
                                                      QStringLiteral("layout-preview-roll.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    EXPECT_GT(QImage(shot).width(), 600);
}

} // namespace
