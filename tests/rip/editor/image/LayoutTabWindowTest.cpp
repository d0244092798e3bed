// The layout tab as the operator meets it: the job editor window opened as the job list's edit
// command opens it, with the real layout tab and preview in front, driven by real mouse and key
// events; a screenshot of it under a display server of its own.

#include "../EditorWindowSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/editor/AbVrClJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorGeneralPanel.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/ImageEditClasses.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"

#include <QDir>
#include <QImage>
#include <QListView>
#include <QMenu>

#include "support/TestSupport.h"

#include <gtest/gtest.h>


namespace {

using editortest::L;

// The real roll colour window, its parameter check passed: the fixture installs no device or
// input profiles, which the check would ask for.
class ProfilelessEditor final : public rip::AbVrClJobEditor
{
public:
    explicit ProfilelessEditor(const QString& layout) : rip::AbVrClJobEditor(layout) {}
    bool _checkParam() override { return true; }
};

// The roll printer with 1000 mm of media.
class WideStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool init() override { return true; }
    bool initPort() override { return true; }
    // Wide enough for the three pages that open() sets side by side: the last one starts at 670 mm
    // and ends at 990 mm.
    double getValidScan() override { return 1000.0; }
};

// Shared ground of the window tests. SetUp() swaps in the wide printer and the registered window
// class, job() writes jobs to disk, and open() groups them and fills layoutKey, editor and view.
// cell() reads view, so it can be used only after open() has found the list.
class LayoutTabWindowTest : public editortest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        rip::PrnStatControlers::disposeInstance();
        // The roll printer gets the one WideStat held by the fixture, so its width stays the same
        // however often a controller is asked for; other numbers go to the fixture's stats. The
        // lambda captures this and must not be called after the fixture is gone.
        rip::PrnStatControlers::setControlerFactory([this](int n) -> std::shared_ptr<rip::AbPrnStatControler> {
            if (n == editortest::ROLL)
                return wide;
            return stats.value(n);
        });
        rip::ImageEditClasses::registerClasses();
        rip::LayoutPreviewFactory::registerClasses();
        rip::ClassUtil::registerWindowFactory<rip::AbJobEditor, QString>(
            L("zorvik.rip.editor.ClEditor010401"),
            rip::ClassUtil::WindowFactory<rip::AbJobEditor, QString>([](QString layout) -> rip::AbJobEditor* {
                // build() runs on the finished object, not in a constructor, so virtual calls made
                // from it reach the _checkParam() override. The caller receives a bare pointer.
                auto* e = new ProfilelessEditor(layout);
                e->build();
                return e;
            }));
    }

    // A standby job whose previews are pictures of one colour.
    QString job(const char* name, const QColor& color)
    {
        const QString key = newJob(L(name));
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool = dir->getSpoolInfo();
        // 80 × 50 has the same 8:5 shape as the 320 × 200 mm page, so one picture dot stands for 4
        // mm both ways.
        QImage picture(80, 50, QImage::Format_RGB32);
        picture.fill(color);
        spool->setPreviewSize(picture.size());
        // A page of 320 × 200 mm (one dot per mm), placed at that size.
        spool->setScanDpi(25.4);
        spool->setFeedDpi(25.4);
        spool->setPaperSize(QSize(320, 200));
        EXPECT_TRUE(dir->saveSpoolInfo());
        dir->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(320.0, 200.0));
        EXPECT_TRUE(dir->saveEditParam());
        // The format is given outright, so PNG data is written whatever ending the queried file
        // name has.
        EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryJpegFileName(1), "PNG"));
        EXPECT_TRUE(picture.save(dir->getDir() + QLatin1Char('/') + spool->queryThumbnailFileName(1), "PNG"));
        return key;
    }

    // Takes keys returned by job() and shows their group in a window. Returns null when no window
    // or no layout tab came up. In those cases view stays null as well, so tests assert on the
    // result before they click.
    rip::AbImageEditPanel* open(const QStringList& keys)
    {
        layoutKey = group(keys);
        // Side by side across the media.
        const std::shared_ptr<rip::LayoutDir> dir = cl().getLayoutDir(layoutKey);
        // The offsets are changed in a local list, so they reach the layout only through
        // setPositions() below.
        QList<rip::PositionJob> positions = dir->getLayoutParam()->getPositions();
        // Starts are 330 mm apart for pages 320 mm wide, which leaves 10 mm between them: 10, 340
        // and 670 mm for three jobs.
        for (int i = 0; i < positions.size(); ++i)
            positions[i].setOffset(cmn::PtDouble(10.0 + 330.0 * i, 10.0));
        dir->getLayoutParam()->setPositions(positions);
        EXPECT_TRUE(dir->saveLayoutParam());
        editor = openWindow(editortest::ROLL, 0, layoutKey);
        // The fatal ASSERT macros work only in functions returning void, so a missing window is
        // recorded here and left by the explicit return below.
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        // LayoutTabPictureTest expects a picture of exactly this size; change both together.
        editor->resize(1100, 760);
        editor->show();
        // The list must be on screen and laid out before cell() can give usable positions.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        EXPECT_NE(tab, nullptr);
        if (tab != nullptr)
            view = tab->getListPanel()->findChild<QListView*>();
        return tab;
    }

    // The middle of a row in viewport coordinates, which is why the clicks are sent to
    // view->viewport(). The index counts rows as they stand at the moment of the call, so after a
    // reorder the same index means another job.
    QPoint cell(int index) const { return view->visualRect(view->model()->index(index, 0)).center(); }
    static QStringList keysOf(const rip::EditJobLister::Jobs& jobs)
    {
        // Keeps the order of the jobs passed in, so comparisons with it check order as well as
        // membership.
        QStringList keys;
        for (const auto& j : jobs)
            keys.append(j->getSubDir());
        return keys;
    }

    std::shared_ptr<WideStat> wide = std::make_shared<WideStat>();
    QString layoutKey;
    rip::AbJobEditor* editor = nullptr;
    // Belongs to the layout tab and goes with the window; do not use it once the window has
    // closed.
    QListView* view = nullptr;
};

TEST_F(LayoutTabWindowTest, JobsAreSelectedReorderedAndTakenOutInTheWindow)
{
    const QString a = job("a.ps", QColor(220, 40, 40)), b = job("b.ps", QColor(40, 160, 40)),
                  c = job("c.ps", QColor(40, 40, 220));
    rip::AbImageEditPanel* tab = open({a, b, c});
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(editor->getTabbedPane()->currentWidget(), tab);
    EXPECT_FALSE(editor->getTabbedPane()->tabText(0).startsWith(L("w(~.~)w")));
    // Fatal, because the steps below address rows 0 to 2.
    ASSERT_EQ(view->model()->rowCount(), 3);
    // The first job is selected when the window opens.
    EXPECT_EQ(keysOf(tab->forceGetEditingJobs()), QStringList{a});

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, cell(0));
    // The order is that of the clicks, c and then a, not that of the rows.
    EXPECT_EQ(keysOf(tab->forceGetEditingJobs()), (QStringList{c, a}));
    EXPECT_EQ(editor->getEditingImageSelectedEditParams().size(), 2);

    // The third job dragged onto the first: the list follows the new z-order.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell(2));
    // The drag passes over the middle row before it reaches the first.
    QTest::mouseMove(view->viewport(), cell(1));
    QTest::mouseMove(view->viewport(), cell(0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cell(0));
    QCoreApplication::processEvents();
    // c moves from the end to the front and the other two keep their order: a, b, c becomes c, a,
    // b.
    EXPECT_EQ(keysOf(tab->getJobs()), (QStringList{c, a, b}));

    // The second of the list (a) alone, then Delete: it leaves the group.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(1));
    EXPECT_EQ(keysOf(tab->forceGetEditingJobs()), QStringList{a});
    // Keys go to the view itself, unlike the mouse events, which go to its viewport.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_TRUE(guidance(editor).contains(text(rip::AbJobEditor::MSG_CLEAR_GROUP)));
    EXPECT_EQ(keysOf(tab->getJobs()), (QStringList{c, b}));
    // No neighbouring job takes over the selection of the one removed.
    EXPECT_TRUE(tab->forceGetEditingJobs().isEmpty());

    // The update stores the layout of two in the new order; a has a layout of its own.
    QPointer<rip::AbJobEditor> window(editor);
    QTest::mouseClick(editor->getGeneralPanel()->getUpdateButton(), Qt::LeftButton);
    // The QPointer turns null when the window is deleted, so it can still be looked at while
    // waiting; the bare editor pointer could not.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return disposed(window); }, 20000));
    editor = nullptr;
    // The layout document as stored (read afresh from its folder).
    auto stored = std::make_shared<rip::LayoutDir>(layoutPath(0, layoutKey), 0);
    ASSERT_TRUE(stored->getLayoutParam());
    QStringList order;
    QList<rip::PositionJob> positions = stored->getLayoutParam()->getPositions();
    // The order under test is the z-order, so the positions are sorted by it before comparing,
    // whatever order they are stored in. Equal values would keep their stored order.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const rip::PositionJob& l, const rip::PositionJob& r) { return l.queryZOrder() < r.queryZOrder(); });
    for (const rip::PositionJob& p : positions)
        order.append(p.getSubDir());
    EXPECT_EQ(order, (QStringList{c, b}));
    EXPECT_NE(cl().getJobDir(a)->getLayoutDir(), layoutKey);
}

TEST_F(LayoutTabWindowTest, CancellingKeepsTheGroup)
{
    const QString a = job("a.ps", QColor(220, 40, 40)), b = job("b.ps", QColor(40, 160, 40)),
                  c = job("c.ps", QColor(40, 40, 220));
    rip::AbImageEditPanel* tab = open({a, b, c});
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(1));
    QTest::keyClick(view, Qt::Key_Delete);
    // The tab has already dropped b, while the stored group must still hold three after the
    // cancel.
    EXPECT_EQ(tab->getJobs().size(), 2);
    QPointer<rip::AbJobEditor> window(editor);
    // The answer is set up before the click, because the question comes up as a result of it.
    answerNext(QMessageBox::Yes);
    QTest::mouseClick(editor->getGeneralPanel()->getCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return disposed(window); }, 20000));
    editor = nullptr;
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith(head(rip::AbJobEditor::MSG_CANCEL)));
    auto stored = std::make_shared<rip::LayoutDir>(layoutPath(0, layoutKey), 0);
    ASSERT_TRUE(stored->getLayoutParam());
    EXPECT_EQ(stored->getLayoutParam()->getPositions().size(), 3);
    // The job's own record must still name the group too, not just the layout's list of positions.
    EXPECT_EQ(cl().getJobDir(b)->getLayoutDir(), layoutKey);
}

TEST_F(LayoutTabWindowTest, ThePopupTakesTheSelectedJobOutOfTheGroup)
{
    const QString a = job("a.ps", QColor(220, 40, 40)), b = job("b.ps", QColor(40, 160, 40)),
                  c = job("c.ps", QColor(40, 40, 220));
    rip::AbImageEditPanel* tab = open({a, b, c});
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(2));
    // Sent to the row just selected, so the popup applies to c.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell(2));
    auto* menu = tab->findChild<QMenu*>(L("pm____jsl"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    // Fatal, because first() below needs a list that is not empty.
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* item = menu->actions().first();
    EXPECT_EQ(item->objectName(), L("ac408o116"));
    EXPECT_FALSE(item->text().startsWith(L("w(~.~)w")));
    // actionGeometry() is in the menu's own coordinates, so the click goes to the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Waits for the count, so the removal need not be finished when the click returns.
    EXPECT_TRUE(QTest::qWaitFor([tab] { return tab->getJobs().size() == 2; }, 5000));
    EXPECT_TRUE(guidance(editor).contains(text(rip::AbJobEditor::MSG_CLEAR_GROUP)));
    EXPECT_EQ(keysOf(tab->getJobs()), (QStringList{a, b}));
}

// Run under xvfb by the test below: the layout tab with three jobs, two selected.
TEST_F(LayoutTabWindowTest, DISABLED_LayoutTabPicture)
{
    const QString a = job("a.ps", QColor(220, 40, 40)), b = job("b.ps", QColor(40, 160, 40)),
                  c = job("c.ps", QColor(40, 40, 220));
    rip::AbImageEditPanel* tab = open({a, b, c});
    ASSERT_NE(tab, nullptr);
    // The first job is selected from the start, so one Ctrl click on the second makes two.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, cell(1));
    EXPECT_EQ(tab->forceGetEditingJobs().size(), 2);
    QTest::qWait(300);
    // The file path comes from the environment. Without one the save fails, and so does the test;
    // the DISABLED_ prefix keeps it out of ordinary runs.
    ASSERT_TRUE(editor->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

// A plain test without the fixture, since the window is opened by the separate run that takes the
// picture.
TEST(LayoutTabPictureTest, IsTakenUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("LayoutTabWindowTest.DISABLED_LayoutTabPicture"),
                                                      QStringLiteral("layout-tab-window.png"), &error);
    // An empty path means that no picture was made, and error then tells why.
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1100, 760));
}

} // namespace
