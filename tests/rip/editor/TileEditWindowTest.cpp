// Tile mode in the real job editor window, as the operator meets it: the layout tab's tiling
// button, the tiling tab in front, a division with an overlap typed and pressed, the update,
// reopening, and cancelling tiling; the layout tab's and the tiling tab's previews driven by the
// mouse and the keys, their changes updated and drawn again in the reopened window.

#include "EditorWindowSupport.h"

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbVrClJobEditor.h"
#include "rip/editor/EditorGeneralPanel.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditClasses.h"
#include "rip/editor/image/TileEditClasses.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/editor/image/preview/TileJobPrevPanel.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/TestSupport.h"
#include "support/UndefinedTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace editortest;

namespace {

// The roll printer with media 1000 mm wide loaded.
class LoadedStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool initPort() override { return true; }
    double getValidScan() override { return 1000.0; }
};

// The real roll colour window whose update check keeps to the tile division: the profile
// repairs need an installation's profile database, which the demo installation has.
class TileCheckedEditor final : public rip::AbVrClJobEditor
{
public:
    explicit TileCheckedEditor(const QString& layout) : rip::AbVrClJobEditor(layout) {}
    bool _checkParam() override { return _checkTileParam() && _checkTileOverlap(); }
};

class TileEditWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The layout and tiling tabs are the real ones; the other tabs record.
        rip::ImageEditClasses::registerClasses();
        rip::TileEditClasses::registerClasses();
        rip::LayoutPreviewFactory::registerClasses();
        rip::ClassUtil::registerWindowFactory<rip::AbJobEditor, QString>(
            L("zorvik.rip.editor.ClEditor010401"),
            rip::ClassUtil::WindowFactory<rip::AbJobEditor, QString>([](QString layout) -> rip::AbJobEditor* {
                auto* e = new TileCheckedEditor(layout);
                e->build();
                return e;
            }));
        rollModel->set(L(rip::AbPropModel::F_TILING), true);
        setMedia(false, 1000.0, 0.0, 0.0);
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory([this](int n) -> std::shared_ptr<rip::AbPrnStatControler> {
            if (n == ROLL)
                return loaded;
            return stats.value(n);
        });
    }

    template <class W>
    static W* find(QWidget* in, const char* panel, const char* name)
    {
        QWidget* p = in->findChild<QWidget*>(L(panel));
        if (p == nullptr) {
            ADD_FAILURE() << "no " << panel;
            return nullptr;
        }
        const QList<W*> all = p->findChildren<W*>(L(name));
        if (all.isEmpty())
            ADD_FAILURE() << panel << " has no " << name;
        return all.isEmpty() ? nullptr : all.first();
    }
    static void type(rip::AbLengthSpinnerExPanel* s, const QString& text)
    {
        s->getTextField()->setFocus(Qt::TabFocusReason);
        s->getTextField()->selectAll();
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : s->getTextField();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
    }
    static void clickIndicator(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    }
    // Lets the queued retargeting after a tab swap run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::shared_ptr<LoadedStat> loaded = std::make_shared<LoadedStat>();
};

TEST_F(TileEditWindowTest, DivideUpdateReopenAndCancelTiling)
{
    const QString a = newJob(L("poster.ps"));
    {
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(a);
        dir->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(1600.0, 1200.0));
        ASSERT_TRUE(dir->saveEditParam());
    }
    const QString layout = cl().getJobDir(a)->getLayoutDir();
    rip::AbJobEditor* e = openWindow(ROLL, 0, layout);
    ASSERT_NE(e, nullptr);
    QPointer<rip::AbJobEditor> window(e);
    e->show();
    QApplication::setActiveWindow(e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    settle();

    // The operator picks the job in the list, then the layout tab's tiling button puts the job into tile mode: the tiling tab comes first.
    ASSERT_NE(e->getImageEditPanel(), nullptr);
    auto* imageTab = dynamic_cast<rip::AbImageEditPanel*>(e->getImageEditPanel());
    ASSERT_NE(imageTab, nullptr);
    QListView* list = imageTab->getListPanel()->findChild<QListView*>();
    ASSERT_NE(list, nullptr);
    const QRect first = list->visualRect(list->model()->index(0, 0));
    if (!imageTab->getJobMapper()->getSelected(a))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    ASSERT_TRUE(imageTab->getJobMapper()->getSelected(a));
    QPushButton* exec = find<QPushButton>(e->getImageEditPanel(), "pl___t203", "bt___t203");
    ASSERT_NE(exec, nullptr);
    ASSERT_TRUE(exec->isEnabled());
    QTest::mouseClick(exec, Qt::LeftButton);
    settle();
    QWidget* tab = e->getTileEditPanel();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(e->getTabbedPane()->indexOf(tab), 0);
    EXPECT_EQ(e->getTabbedPane()->currentIndex(), 0);
    EXPECT_EQ(e->getImageEditPanel(), nullptr);
    EXPECT_EQ(testsupport::undefinedTexts(tab), QStringList());
    // The model's previews: the division beside the setup, the tile layout beside the placement.
    EXPECT_NE(tab->findChild<rip::TilePreviewPanel*>(L("pl_____tp")), nullptr);
    EXPECT_NE(dynamic_cast<rip::AbVrTileLayPrevPanel*>(tab->findChild<QWidget*>(L("pl_____lp"))), nullptr);

    // 800 x 600 mm tiles, an overlap of 10 mm left and right.
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______s"), QStringLiteral("800"));
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______f"), QStringLiteral("600"));
    QTest::mouseClick(find<QPushButton>(tab, "pl___e421", "bt___o027"), Qt::LeftButton);
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e430", "sn_____ol"), QStringLiteral("10"));
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e430", "cb______l"));
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e430", "cb______r"));
    const std::shared_ptr<rip::XmlEdit> working = e->getEditingAllEditParams().first();
    EXPECT_EQ(working->getTileScanDivision().value_or(0), 2);
    EXPECT_EQ(working->getTileFeedDivision().value_or(0), 2);

    // Update: the stored documents hold the division, the print list and the placements.
    QTest::mouseClick(e->getGeneralPanel()->getUpdateButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&window] { return disposed(window); }, 20000)) << guidance(e).toStdString();
    const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(a);
    const QByteArray editFile = read(dir->getDir() + L("/") + rip::XmlEdit::getFileName());
    EXPECT_TRUE(editFile.contains("tileScanDivision")) << editFile.left(400).toStdString();
    EXPECT_TRUE(editFile.contains("tilePrintTile"));
    const std::shared_ptr<rip::XmlEdit> stored = dir->getEditParam();
    EXPECT_TRUE(stored->getTiling().value_or(false));
    EXPECT_EQ(stored->getTileScanDivision().value_or(0), 2);
    EXPECT_EQ(stored->getTileFeedDivision().value_or(0), 2);
    EXPECT_EQ(stored->getTileOverlap().value_or(0), 10.0);
    EXPECT_TRUE(stored->getTileOverlapLeft().value_or(false));
    EXPECT_TRUE(stored->getTileOverlapRight().value_or(false));
    ASSERT_TRUE(stored->getTilePrintTile());
    EXPECT_EQ(stored->getTilePrintTile()->size(), 4);
    const std::shared_ptr<rip::LayoutDir> layoutDir = cl().getLayoutDir(layout);
    EXPECT_EQ(read(layoutDir->getDir() + L("/") + rip::XmlLayout::getFileName()).count("PositionTile"), 4);
    ASSERT_FALSE(layoutDir->getLayoutParam()->getPositions().isEmpty());
    EXPECT_EQ(layoutDir->getLayoutParam()->getPositions().first().queryTileCounts(), 4);

    // Reopened: tile mode, the division shown; cancelling tiling brings the layout tab back.
    e = openWindow(ROLL, 0, layout);
    ASSERT_NE(e, nullptr);
    e->show();
    settle();
    tab = e->getTileEditPanel();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(e->getTabbedPane()->indexOf(tab), 0);
    EXPECT_DOUBLE_EQ(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______s")->getLength(), 800.0);
    EXPECT_DOUBLE_EQ(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e430", "sn_____ol")->getLength(), 10.0);
    QTest::mouseClick(find<QPushButton>(tab, "pl____cnl", "bt___o025"), Qt::LeftButton);
    settle();
    EXPECT_EQ(e->getTileEditPanel(), nullptr);
    ASSERT_NE(e->getImageEditPanel(), nullptr);
    EXPECT_EQ(e->getTabbedPane()->indexOf(e->getImageEditPanel()), 0);
}

// Under xvfb (TOVRA_SCREENSHOT_DIR set): the window in tile mode with a 3 x 2 division and an
// overlap, on the setup page and on the layout page.
TEST_F(TileEditWindowTest, ScreenshotsOfADivisionWithOverlap)
{
    const QByteArray out = qgetenv("TOVRA_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "TOVRA_SCREENSHOT_DIR not set";
    // The installation's pictures, as the demo ships them.
    const QDir images(testsupport::sourceDir() + L("/resources/Image"));
    ASSERT_TRUE(QDir().mkpath(i_env->queryImageDir_()));
    for (const QString& name : images.entryList({L("*.png")}, QDir::Files))
        QFile::copy(images.filePath(name), QDir(i_env->queryImageDir_()).filePath(name));
    const QString a = newJob(L("poster.ps"));
    {
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(a);
        dir->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(1600.0, 1200.0));
        ASSERT_TRUE(dir->saveEditParam());
        // A picture to cut: a gradient with a grid.
        QImage picture(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, (x % 100 < 3 || y % 100 < 3) ? qRgb(40, 40, 40) : qRgb(x * 255 / 800, 120, y * 255 / 600));
        const QString jpeg = dir->getDir() + L("/") + dir->getSpoolInfo()->queryJpegFileName(1);
        ASSERT_TRUE(picture.save(jpeg, "JPEG"));
    }
    rip::AbJobEditor* e = openWindow(ROLL, 0, cl().getJobDir(a)->getLayoutDir());
    ASSERT_NE(e, nullptr);
    e->resize(1100, 800);
    e->show();
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    settle();
    auto* imageTab = dynamic_cast<rip::AbImageEditPanel*>(e->getImageEditPanel());
    ASSERT_NE(imageTab, nullptr);
    QPushButton* exec = find<QPushButton>(imageTab, "pl___t203", "bt___t203");
    ASSERT_NE(exec, nullptr);
    QTest::mouseClick(exec, Qt::LeftButton);
    settle();
    QWidget* tab = e->getTileEditPanel();
    ASSERT_NE(tab, nullptr);
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______s"), QStringLiteral("600"));
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______f"), QStringLiteral("600"));
    QTest::mouseClick(find<QPushButton>(tab, "pl___e421", "bt___o027"), Qt::LeftButton);
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e430", "sn_____ol"), QStringLiteral("10"));
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e430", "cb______l"));
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e430", "cb______r"));
    ASSERT_EQ(e->getEditingAllEditParams().first()->getTileScanDivision().value_or(0), 3);
    ASSERT_EQ(e->getEditingAllEditParams().first()->getTileFeedDivision().value_or(0), 2);
    QTest::qWait(200);
    const QDir dir(QString::fromLocal8Bit(out));
    ASSERT_TRUE(e->grab().save(dir.filePath(QStringLiteral("tiling-setup.png"))));
    auto* pages = tab->findChild<QTabWidget*>(L("tp____til"));
    ASSERT_NE(pages, nullptr);
    pages->setCurrentIndex(1);
    QTest::qWait(200);
    ASSERT_TRUE(e->grab().save(dir.filePath(QStringLiteral("tiling-layout.png"))));
}

// The previews of the two tabs in the same window: a job dragged in the layout tab's preview
// and a division line moved on the tiling tab's indicator, each time updated, the stored
// documents read back and the window opened again on them.
class PreviewInWindowTest : public TileEditWindowTest
{
protected:
    // A standby job of that size in mm whose preview is a plain picture.
    QString job(double width, double height, const QColor& color)
    {
        const QString key = newJob(L("poster.ps"));
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(color);
        spool->setPreviewSize(picture.size());
        EXPECT_TRUE(dir->saveSpoolInfo());
        EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(1), "PNG"));
        EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryThumbnailFileName(1), "PNG"));
        dir->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(width, height));
        EXPECT_TRUE(dir->saveEditParam());
        return key;
    }

    // Opens the window on the layout as the job list does, shown and active.
    rip::AbJobEditor* show(const QString& layout)
    {
        rip::AbJobEditor* e = openWindow(editortest::ROLL, 0, layout);
        EXPECT_NE(e, nullptr);
        if (e == nullptr)
            return nullptr;
        e->resize(1200, 820);
        e->show();
        QApplication::setActiveWindow(e);
        EXPECT_TRUE(QTest::qWaitForWindowActive(e));
        settle();
        return e;
    }

    // Update: the window closes once the documents are stored.
    static void update(rip::AbJobEditor* e)
    {
        QPointer<rip::AbJobEditor> window(e);
        QTest::mouseClick(e->getGeneralPanel()->getUpdateButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&window] { return disposed(window); }, 20000)) << guidance(e).toStdString();
    }

    // The job's box in the viewer's widget pixels.
    static QRectF boxOf(rip::AbLayoutPreviewPanel* preview, const QString& key)
    {
        auto* painter = dynamic_cast<rip::JobPainter*>(preview->getJobPainterMapper().getJobPainter(key));
        EXPECT_NE(painter, nullptr);
        if (painter == nullptr)
            return {};
        rip::StrategicViewer* v = preview->getPreviewPanel()->getViewer();
        return painter->getJobRect(v).translated(QPointF(v->getDrawArea().topLeft()));
    }

};

// The job dragged 20 mm to the left in the layout tab's preview and updated: the stored layout
// holds its scan offset 20 mm larger (within the dot the mouse can reach), and the reopened
// window draws it there.
TEST_F(PreviewInWindowTest, JobDraggedInTheLayoutTabIsStoredAndDrawnThereAgain)
{
    const QString a = job(320.0, 200.0, QColor(220, 60, 40));
    const QString layout = cl().getJobDir(a)->getLayoutDir();
    {
        const std::shared_ptr<rip::LayoutDir> dir = cl().getLayoutDir(layout);
        QList<rip::PositionJob> positions = dir->getLayoutParam()->getPositions();
        ASSERT_EQ(positions.size(), 1);
        positions[0].setOffset(cmn::PtDouble(100.0, 50.0));
        dir->getLayoutParam()->setPositions(positions);
        ASSERT_TRUE(dir->saveLayoutParam());
    }
    rip::AbJobEditor* e = show(layout);
    ASSERT_NE(e, nullptr);
    auto* preview = e->getImageEditPanel()->findChild<rip::AbVrLayoutPreviewPanel*>(L("pl_____lp"));
    ASSERT_NE(preview, nullptr);
    rip::StrategicViewer* v = preview->getPreviewPanel()->getViewer();
    const double dotsPerMm = v->getDpi()->getWidth() / 25.4;
    const QRectF before = boxOf(preview, a);
    ASSERT_FALSE(before.isEmpty());
    // The box lies where the documents put it: its right edge at the scan offset, its bottom at
    // the feed offset, 320 x 200 mm.
    const cmn::PtDouble rb = v->convPointToDot(cmn::PtDouble(100.0, 50.0));
    EXPECT_NEAR(before.right() - v->getDrawArea().left(), rb.getX() - 1, 1.0);
    EXPECT_NEAR(before.bottom() - v->getDrawArea().top(), rb.getY() - 1, 1.0);
    EXPECT_NEAR(before.width(), 320.0 * dotsPerMm, 1.0);
    EXPECT_NEAR(before.height(), 200.0 * dotsPerMm, 1.0);

    const int dots = qRound(20.0 * dotsPerMm);
    ASSERT_GT(dots, 2);
    const QPoint c = before.center().toPoint();
    QTest::mousePress(v, Qt::LeftButton, {}, c);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(v, c - QPoint(dots * step / 4, 0));
    QTest::mouseRelease(v, Qt::LeftButton, {}, c - QPoint(dots, 0));
    settle();
    ASSERT_TRUE(e->getEditingLayoutParam());
    update(e);

    auto stored = std::make_shared<rip::LayoutDir>(layoutPath(0, layout), 0);
    ASSERT_TRUE(stored->getLayoutParam());
    const QList<rip::PositionJob> positions = stored->getLayoutParam()->getPositions();
    ASSERT_EQ(positions.size(), 1);
    const cmn::PtDouble offset = *positions.first().getOffset();
    EXPECT_NEAR(offset.getX(), 120.0, 1.0 / dotsPerMm);
    EXPECT_DOUBLE_EQ(offset.getY(), 50.0);

    e = show(layout);
    ASSERT_NE(e, nullptr);
    preview = e->getImageEditPanel()->findChild<rip::AbVrLayoutPreviewPanel*>(L("pl_____lp"));
    ASSERT_NE(preview, nullptr);
    const QRectF after = boxOf(preview, a);
    EXPECT_NEAR(after.left(), before.left() - dots, 1.0);
    EXPECT_NEAR(after.top(), before.top(), 1.0);
    // And the picture is on the screen there, the media beside it where the box began.
    v = preview->getPreviewPanel()->getViewer();
    const QImage screen = v->getScreenImage();
    const QPoint inside = (after.center() - QPointF(v->getDrawArea().topLeft())).toPoint();
    EXPECT_EQ(QColor(screen.pixel(inside)), QColor(220, 60, 40));
    const QPoint vacated = QPoint(int(before.right()) - dots / 2, int(before.center().y())) - v->getDrawArea().topLeft();
    EXPECT_NE(QColor(screen.pixel(vacated)), QColor(220, 60, 40));
}

// In the tiling tab the operator picks a scan line on the indicator and moves it three times
// to the left at the step "10"; the update stores the widths as the tab corrected them and the
// reopened tiling tab draws the line at its new place.
TEST_F(PreviewInWindowTest, ScanLineMovedByKeysIsStoredAndDrawnThereAgain)
{
    const QString a = job(1500.0, 600.0, QColor(250, 250, 250));
    const QString layout = cl().getJobDir(a)->getLayoutDir();
    rip::AbJobEditor* e = show(layout);
    ASSERT_NE(e, nullptr);
    // Tile mode through the layout tab's tiling button, then 500 mm columns: three of them.
    QPushButton* exec = find<QPushButton>(e->getImageEditPanel(), "pl___t203", "bt___t203");
    ASSERT_NE(exec, nullptr);
    QTest::mouseClick(exec, Qt::LeftButton);
    settle();
    QWidget* tab = e->getTileEditPanel();
    ASSERT_NE(tab, nullptr);
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______s"), QStringLiteral("500"));
    type(find<rip::AbLengthSpinnerExPanel>(tab, "pl___e421", "sn______f"), QStringLiteral("600"));
    QTest::mouseClick(find<QPushButton>(tab, "pl___e421", "bt___o027"), Qt::LeftButton);
    settle();
    const std::shared_ptr<rip::XmlEdit> working = e->getEditingAllEditParams().first();
    ASSERT_EQ(working->getTileScanDivision().value_or(0), 3);

    auto* preview = tab->findChild<rip::TilePreviewPanel*>(L("pl_____tp"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->isVisible());
    rip::ScaleViewerPanel* panel = preview->getPreviewPanel()->getViewerPanel();
    rip::StrategicViewer* indicator = panel->getIndicatorH();
    const auto lineDot = [](rip::StrategicViewer* on, const rip::XmlEdit& edit, int i) {
        return int(on->convDoubleXToDot(rip::TileDivision::of(edit).scanLine(i)) - 1);
    };
    // The line between the first two columns (counted from the job's right edge).
    QTest::mouseClick(indicator, Qt::LeftButton, {}, QPoint(lineDot(indicator, *working, 0), indicator->height() / 2));
    EXPECT_EQ(preview->getScanDivIndex(), 0);
    auto* stepChooser = static_cast<cmn::StoppableComboBox*>(preview->getComponentMapper().getComponent(L(rip::TilePreviewPanel::CMB_MOVEMENT)));
    ASSERT_NE(stepChooser, nullptr);
    stepChooser->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stepChooser, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(stepChooser, Qt::Key_Down);
    ASSERT_EQ(stepChooser->currentText(), L("10"));
    panel->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(panel, Qt::Key_Left);
    settle();
    const rip::XmlEdit::DoubleArray moved = *working->getTileScanPositions();
    ASSERT_GE(moved.size(), 3);
    // The last column gives what the first took, so the columns still cover the job.
    EXPECT_DOUBLE_EQ(moved[0].value_or(0.0), 530.0);
    EXPECT_DOUBLE_EQ(moved[1].value_or(0.0), 500.0);
    EXPECT_DOUBLE_EQ(moved[2].value_or(0.0), 470.0);
    update(e);

    const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(a);
    const std::shared_ptr<rip::XmlEdit> stored = dir->getEditParam();
    ASSERT_TRUE(stored->getTileScanPositions());
    EXPECT_EQ(*stored->getTileScanPositions(), moved);
    EXPECT_TRUE(read(dir->getDir() + L("/") + rip::XmlEdit::getFileName()).contains("530"));

    e = show(layout);
    ASSERT_NE(e, nullptr);
    tab = e->getTileEditPanel();
    ASSERT_NE(tab, nullptr);
    preview = tab->findChild<rip::TilePreviewPanel*>(L("pl_____tp"));
    ASSERT_NE(preview, nullptr);
    rip::StrategicViewer* v = preview->getPreviewPanel()->getViewerPanel()->getViewer();
    const QImage screen = v->getScreenImage();
    const std::shared_ptr<rip::XmlEdit> reopened = e->getEditingAllEditParams().first();
    const int x = lineDot(v, *reopened, 0);
    const int old = int(v->convDoubleXToDot(500.0) - 1);
    ASSERT_GT(x + 3, 0);
    ASSERT_LT(x - 3, screen.width());
    ASSERT_NE(x, old);
    // Down the middle of the job: the line's column is drawn, the old place and beside it are
    // the white picture.
    const int y = int(v->convDoubleYToDot(300.0));
    const QColor white(250, 250, 250);
    EXPECT_NE(QColor(screen.pixel(x, y)), white);
    EXPECT_EQ(QColor(screen.pixel(x + 3, y)), white);
    EXPECT_EQ(QColor(screen.pixel(old, y)), white);
}

} // namespace
