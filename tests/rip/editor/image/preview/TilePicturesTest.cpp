// The tiling tab of the job editor with its two previews, as the operator meets it on the roll
// printer: a job with a real preview picture tiled 3 x 2, saved as pictures under a display
// server of its own for a person to look at.

#include "PreviewTestSupport.h"

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/VrClImageEditPanel.h"
#include "rip/editor/image/VrTileEditPanel.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AbPropModel.h"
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

class TilePicturesTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        rollModel->set(L(rip::AbPropModel::F_TILING), true);
        rip::LayoutPreviewFactory::registerClasses();
    }

    void TearDown() override
    {
        delete pane;
        PreviewTest::TearDown();
    }

    // The tab bound to a 600 x 400 mm job of a striped picture, tiled 3 x 2.
    rip::VrTileEditPanel* tab()
    {
        const QString key = newJob(L("poster.ps"));
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor(250, 240, 200));
        QPainter g(&picture);
        for (int i = 0; i < 6; ++i)
            g.fillRect(QRect(i * 100, 0, 50, 400), QColor::fromHsv(i * 60, 180, 230));
        g.setPen(QPen(Qt::darkBlue, 12));
        g.drawEllipse(QRect(150, 60, 300, 280));
        g.end();
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        spool->setPreviewSize(picture.size());
        EXPECT_TRUE(dir->saveSpoolInfo());
        EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(1), "PNG"));
        rip::AbJobEditor* editor = open(editortest::ROLL, rip::MethodLiteral::IDX_COLOR, {key});
        EXPECT_NE(editor, nullptr);
        job = editor->getJobLister().getJobs().first();
        job->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(600.0, 400.0));
        divide();
        pane = new QTabWidget();
        auto* t = new rip::VrTileEditPanel(editor, L(rip::EditorTabs::PNL_TILE), pane, rip::AbJobEditor::JOB_EDIT_MODE_TILE);
        t->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
        t->forceDisp();
        pane->resize(1400, 900);
        pane->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane));
        QTest::qWait(200);
        return t;
    }

    // Three columns and two rows of 200 mm, three tiles to print.
    void divide()
    {
        rip::XmlEdit& e = *job->getEditParam();
        tile(e, {200.0, 200.0, 200.0}, {200.0, 200.0}, {0.0, 0.0, 600.0, 400.0}, rip::XmlEdit::IDX_TILE_PRINT_SPECIFY,
             {{1, 1}, {2, 1}, {3, 2}});
        e.setTileScanInterval(200.0);
        e.setTileFeedInterval(200.0);
        e.setTilePrintNumber(true);
        // A divided job keeps its division only with its tiles placed.
        rip::PositionJob& position = job->getPositionJob();
        for (const QPoint& t : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 2)})
            if (position.getTileIndex(t) < 0)
                position.addTile(t, cmn::PtDouble((t.x() - 1) * 220.0, (t.y() - 1) * 220.0));
    }

    QString shotNamed(const char* name) const
    {
        return QFileInfo(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")).dir().absoluteFilePath(L(name));
    }

    std::shared_ptr<rip::EditJobStructure> job;
    QTabWidget* pane = nullptr;
};

// Run by the test below under a display server of its own.
TEST_F(TilePicturesTest, DISABLED_TilingTabPictures)
{
    if (qEnvironmentVariable("TOVRA_TEST_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "run by TheTilingTabIsSavedUnderXvfbForAPersonToLookAt";
    rip::VrTileEditPanel* t = tab();
    auto* preview = t->findChild<rip::TilePreviewPanel*>(L("pl_____tp"));
    ASSERT_NE(preview, nullptr);
    divide();
    t->forceSetTarget(area, layout, print, job);
    t->forceDisp();
    preview->forceDisp();
    QTest::qWait(200);
    ASSERT_TRUE(pane->grab().save(shotNamed("tile-preview-size.png")));

    QTest::mouseClick(preview->findChild<QAbstractButton*>(L(rip::TilePreviewPanel::RDO_MOUSE_TILE)), Qt::LeftButton);
    QTest::qWait(200);
    ASSERT_TRUE(pane->grab().save(shotNamed("tile-preview-tiles.png")));

    // The layout page: the free location on, tile (2, 1) moved and selected.
    divide();
    job->getEditParam()->setTileFreeLocation(true);
    auto* layoutPreview = t->findChild<rip::AbVrTileLayPrevPanel*>(L("pl_____lp"));
    ASSERT_NE(layoutPreview, nullptr);
    auto* page = t->findChild<QWidget*>(L("pl___t205"));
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
    const QPoint c = (painter->getJobRect(v, QPoint(2, 1)).center() + QPointF(v->getDrawArea().topLeft())).toPoint();
    QTest::mousePress(v, Qt::LeftButton, {}, c);
    QTest::mouseMove(v, c + QPoint(-30, -20));
    QTest::mouseRelease(v, Qt::LeftButton, {}, c + QPoint(-30, -20));
    QTest::qWait(200);
    EXPECT_EQ(layoutPreview->getSelectedTile(), QPoint(2, 1));
    ASSERT_TRUE(pane->grab().save(shotNamed("tile-layout-preview.png")));
    ASSERT_TRUE(pane->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(TilePicturesSavedTest, TheTilingTabIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("TilePicturesTest.DISABLED_TilingTabPictures"),
                                                      QStringLiteral("tile-pictures.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    for (const char* name : {"tile-preview-size.png", "tile-preview-tiles.png", "tile-layout-preview.png"}) {
        const QImage picture(QFileInfo(shot).dir().absoluteFilePath(L(name)));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GT(picture.width(), 600) << name;
    }
}

// The layout tab of the roll printer with three jobs of real pictures (plain, three copies,
// two pages turned by 90 degrees and mirrored), the first selected; run under xvfb below.
TEST_F(TilePicturesTest, DISABLED_LayoutTabPicture)
{
    if (qEnvironmentVariable("TOVRA_TEST_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "run by TheLayoutTabIsSavedUnderXvfbForAPersonToLookAt";
    QStringList keys;
    for (int n = 0; n < 3; ++n)
        keys.append(newJob(L("poster.ps"), n == 2 ? 2 : 1));
    for (const QString& key : keys) {
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        for (int page = 1; page <= spool->getPages().value_or(1); ++page) {
            QImage picture(300, 200, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv((keys.indexOf(key) * 120 + page * 40) % 360, 150, 235));
            QPainter g(&picture);
            g.setPen(QPen(Qt::black, 8));
            g.drawText(QRect(0, 0, 300, 200), Qt::AlignCenter, QStringLiteral("%1 / %2").arg(keys.indexOf(key) + 1).arg(page));
            g.drawLine(0, 0, 120, 0);
            g.end();
            spool->setPreviewSize(picture.size());
            EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(page), "PNG"));
        }
        EXPECT_TRUE(dir->saveSpoolInfo());
        // Every page is printed.
        QList<qint32> printed;
        for (int page = 1; page <= spool->getPages().value_or(1); ++page)
            printed.append(page);
        dir->createRipInfo()->setPages(std::make_shared<QList<qint32>>(printed));
        EXPECT_TRUE(dir->saveRipInfo());
    }
    rip::AbJobEditor* editor = open(editortest::ROLL, rip::MethodLiteral::IDX_COLOR, keys);
    ASSERT_NE(editor, nullptr);
    const auto made = editor->getJobLister().getJobs();
    ASSERT_EQ(made.size(), 3);
    const double offsets[3][2] = {{20, 20}, {300, 20}, {20, 200}};
    for (int n = 0; n < 3; ++n) {
        rip::XmlEdit& e = *made[n]->getEditParam();
        e.setScale(std::make_shared<cmn::DimDouble>(n == 2 ? 100.0 : 150.0, n == 2 ? 150.0 : 100.0));
        made[n]->getPositionJob().setOffset(cmn::PtDouble(offsets[n][0], offsets[n][1]));
    }
    made[1]->getEditParam()->setDuplicateCount(3);
    made[1]->getEditParam()->setDuplicateScanCount(3);
    made[1]->getEditParam()->setDuplicateMarginScan(10.0);
    made[2]->getEditParam()->setRotate(rip::XmlEdit::IDX_ROTATE_90);
    made[2]->getEditParam()->setMirror(true);
    made[2]->getEditParam()->setPageScanCount(2);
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
    EXPECT_TRUE(preview->getSelection()->getSelected(made[0]->getSubDir()));
    ASSERT_TRUE(pane->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(TilePicturesSavedTest, TheLayoutTabIsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("TilePicturesTest.DISABLED_LayoutTabPicture"),
                                                      QStringLiteral("layout-preview-roll.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    EXPECT_GT(QImage(shot).width(), 600);
}

} // namespace
