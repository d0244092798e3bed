// The update button in the real window: the window is disabled while its thread checks and
// saves, enabled again afterwards (also when the check fails with an error), and closed on the
// GUI thread once the documents are saved. And the thumbnail list of the tabs.

#include "EditorWindowSupport.h"

#include "rip/editor/AbThumbnailListPanel.h"
#include "rip/editor/ClEditor010401.h"
#include "rip/editor/EditorGeneralPanel.h"

#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"

#include <QFile>
#include <QListView>
#include <QProgressBar>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace editortest;

namespace {

// The real roll colour window (its family) whose update check waits for the test and then answers as told.
class GatedEditor final : public rip::AbVrClJobEditor
{
public:
    explicit GatedEditor(const QString& layout) : rip::AbVrClJobEditor(layout) {}

    bool _checkParam() override
    {
        checkThread = std::this_thread::get_id();
        entered.release();
        gate.acquire();
        if (fail)
            throw std::runtime_error("the check failed");
        return true;
    }

    static inline QSemaphore entered{0};
    static inline QSemaphore gate{0};
    static inline std::atomic<bool> fail{false};
    static inline std::thread::id checkThread;
};

class EditorWindowUpdateTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const QString name = L("zorvik.rip.editor.ClEditor010401");
        rip::ClassUtil::registerWindowFactory<rip::AbJobEditor, QString>(
            name, rip::ClassUtil::WindowFactory<rip::AbJobEditor, QString>([](QString layout) -> rip::AbJobEditor* {
                auto* e = new GatedEditor(layout);
                e->build();
                return e;
            }));
        GatedEditor::entered.acquire(GatedEditor::entered.available());
        GatedEditor::gate.acquire(GatedEditor::gate.available());
    }
};

TEST_F(EditorWindowUpdateTest, UpdateRunsOnItsThreadWithTheWindowDisabled)
{
    const QString a = newJob(L("a.ps"));
    const QString layout = cl().getJobDir(a)->getLayoutDir();
    rip::AbJobEditor* e = openWindow(ROLL, 0, layout);
    ASSERT_NE(dynamic_cast<GatedEditor*>(e), nullptr);
    QPointer<rip::AbJobEditor> window(e);
    e->getEditingAllEditParams().first()->setRotate(90);
    QPushButton* update = e->getGeneralPanel()->getUpdateButton();

    // A failing check: disabled while it runs, enabled afterwards, still open.
    GatedEditor::fail = true;
    QTest::mouseClick(update, Qt::LeftButton);
    ASSERT_TRUE(GatedEditor::entered.tryAcquire(1, 20000));
    EXPECT_NE(GatedEditor::checkThread, std::this_thread::get_id());
    EXPECT_TRUE(QTest::qWaitFor([e] { return !e->isEnabled(); }, 20000));
    EXPECT_EQ(e->getProgressBar()->maximum(), 0);
    GatedEditor::gate.release();
    EXPECT_TRUE(QTest::qWaitFor([e] { return e->isEnabled() && !e->isUpdateRunning(); }, 20000));
    EXPECT_NE(e->getProgressBar()->maximum(), 0);
    EXPECT_FALSE(disposed(window));
    EXPECT_TRUE(controler().isEditingJob(a));

    // A passing check: saved, then closed on the GUI thread without a question.
    GatedEditor::fail = false;
    QTest::mouseClick(update, Qt::LeftButton);
    ASSERT_TRUE(GatedEditor::entered.tryAcquire(1, 20000));
    GatedEditor::gate.release();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return disposed(window); }, 20000));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(cl().getJobDir(a)->getEditParam()->getRotate(), 90);
    EXPECT_TRUE(QFile::exists(cl().getJobDir(a)->getDir() + L("/") + rip::XmlEdit::getFileName()));
    EXPECT_FALSE(controler().isJobEditorAlive());
    EXPECT_EQ(cl().getJobStatus(a), rip::JobStatLiteral::IDX_JOB_STANDBY);
}

// The window's close box while the update runs does not close it (nor delete it under the
// update thread).
TEST_F(EditorWindowUpdateTest, NotClosedWhileTheUpdateRuns)
{
    rip::AbJobEditor* e = openWindow(ROLL, 0, cl().getJobDir(newJob(L("a.ps")))->getLayoutDir());
    ASSERT_NE(e, nullptr);
    QPointer<rip::AbJobEditor> window(e);
    GatedEditor::fail = true;
    QTest::mouseClick(e->getGeneralPanel()->getUpdateButton(), Qt::LeftButton);
    ASSERT_TRUE(GatedEditor::entered.tryAcquire(1, 20000));
    e->close();
    EXPECT_FALSE(disposed(window));
    GatedEditor::gate.release();
    EXPECT_TRUE(QTest::qWaitFor([e] { return e->isEnabled() && !e->isUpdateRunning(); }, 20000));
    e->close();
    EXPECT_TRUE(disposed(window));
}

class CountingThumbnails final : public rip::AbThumbnailListPanel
{
protected:
    void _changeSelect(QMouseEvent*) override { ++presses; }

public:
    int presses = 0;
};

// One entry per thumbnail in record order; cells as wide as the list and 1/1.62 as high.
TEST_F(EditorWindowUpdateTest, ThumbnailListShowsEveryPage)
{
    controler().setMethod(0);
    controler().setPrinterNo(ROLL);
    const QStringList jobs{newJob(L("a.ps")), newJob(L("b.ps")), newJob(L("c.ps"), 3)};
    rip::ClEditor010401 editor(group(jobs));
    CountingThumbnails list;
    list.forceSetTarget({});
    EXPECT_EQ(list.getModel()->getSize(), 0);

    list.forceSetTarget(editor.getJobLister().getJobs());
    EXPECT_EQ(list.getModel()->getSize(), 5);

    for (const auto& [width, height] : {std::pair{162, 100}, std::pair{100, 61}}) {
        SCOPED_TRACE(width);
        QListView* view = list.getListPane()->getList();
        list.resize(width + (list.width() - view->viewport()->width()), 2000);
        list.show();
        QCoreApplication::processEvents();
        list.resize(list.width() + width - view->viewport()->width(), 2000);
        QCoreApplication::processEvents();
        ASSERT_EQ(view->viewport()->width(), width);
        list.forceSetTarget(editor.getJobLister().getJobs());
        EXPECT_EQ(view->gridSize(), QSize(width, height));
    }
    // A press on the list reaches the subclass.
    QListView* view = list.getListPane()->getList();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(list.presses, 1);
}

} // namespace
