// Tile mode in the real job editor window, as the operator meets it: the layout tab's tiling
// button, the tiling tab in front, a division with an overlap typed and pressed, the update,
// reopening, and cancelling tiling.

#include "EditorWindowSupport.h"

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/AbVrClJobEditor.h"
#include "rip/editor/EditorGeneralPanel.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditClasses.h"
#include "rip/editor/image/TileEditClasses.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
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

} // namespace
