#include "CommandFixture.h"

#include "cmn/action/ActionEvent.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/info/JobPropertyDialog.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/JobControler.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/MainCommandRegistry.h"
#include "rip/main/command/CmdFileExit.h"
#include "rip/main/command/CmdFileOpen.h"
#include "rip/main/command/CmdFileRestore.h"
#include "rip/main/command/CmdJobBackup.h"
#include "rip/main/command/CmdJobDelAll.h"
#include "rip/main/command/CmdJobDelRip.h"
#include "rip/main/command/CmdJobDup.h"
#include "rip/main/command/CmdJobProp.h"
#include "rip/main/command/CmdJobUngroup.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/command/JobRunStarter.h"
#include "rip/properties/XmlRip.h"
#include "rip/ui/ChooserDriver.h"

#include <QApplication>
#include <QMutex>
#include <QTest>
#include <QDialog>
#include <QDir>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

using namespace commandtest;

// Records messages and questions; answers the questions from a list (then No), after running
// the action given for the moment a question is asked.
class AnsweringPresenter final : public rip::IfMsgPresenter
{
public:
    void showMessage(QWidget*, const QString& text, rip::MsgKind, const QString&) override
    {
        QMutexLocker lock(&i_lock);
        messages.append(text);
    }
    int showConfirm(QWidget*, const QString& text, rip::MsgKind, const QString&) override
    {
        std::function<void()> act;
        int answer = 1;
        {
            QMutexLocker lock(&i_lock);
            questions.append(text);
            act = onAsk;
            if (!answers.isEmpty())
                answer = answers.takeFirst();
        }
        if (act)
            act();
        return answer;
    }

    QList<int> answers;
    std::function<void()> onAsk;
    QStringList questions;
    QStringList messages;

private:
    QMutex i_lock;
};

// A command without steps: it stays in the job controller's table until it is cancelled.
class IdleStructure final : public rip::AbJobStructure
{
public:
    IdleStructure() : AbJobStructure(ROLL, QDateTime()) {}
    bool cancelMethods() override { return _cancelMethods(); }

protected:
    void _removed() override { _reportEnd(); }
};

// The jobs the stores take off the job list, in order.
class RemovalRecorder final : public rip::IfJobTabler
{
public:
    void removeListJob(rip::JobDir& job) override { removed.append(job.getSubDir()); }
    void changeJobStatus(rip::JobDir&) override {}
    QStringList removed;
};

// Closes every modal dialog that opens while it lives, after handing it to the action.
class ModalCloser
{
public:
    explicit ModalCloser(std::function<void(QDialog*)> seen = {})
    {
        QObject::connect(&i_timer, &QTimer::timeout, [this, seen] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed;
                if (seen)
                    seen(modal);
                modal->done(0);
            }
        });
        i_timer.start(10);
    }
    int closed = 0;

private:
    QTimer i_timer;
};

class FileJobCommandTest : public CommandFixture
{
public:
    void SetUp() override
    {
        CommandFixture::SetUp();
        answering = std::make_shared<AnsweringPresenter>();
        rip::MsgIssue::setPresenter(answering);
        // Workers run at once on the test's thread unless a test keeps them.
        rip::CommandWorker::setRunner([this](std::function<void()> work) {
            ++workers;
            if (runWorkers)
                work();
        });
    }

    void TearDown() override
    {
        rip::CommandWorker::setRunner({});
        rip::JobRunStarter::setSpoolRecorder({});
        rip::Epilogue::setEndHook({});
        rip::JobControler::getInstance().cancelAllJobs();
        rip::EditorControler::getInstance().i_edtrJob = nullptr;
        rip::AppStat::getInstance().setOutOfMemory(false);
        CommandFixture::TearDown();
    }

    QString formatted(const char* key, const QString& arg) const
    {
        return rip::MsgLocalizer::getInstance().getFormatString(L(key), arg);
    }

    std::shared_ptr<AnsweringPresenter> answering;
    int workers = 0;
    bool runWorkers = true;
};

// The open worker takes the files in their order; one that is refused is named once and the
// others still become jobs.
TEST_F(FileJobCommandTest, OpenWorkerWarnsPerFailingFile)
{
    QStringList spooled;
    rip::JobRunStarter::setSpoolRecorder(
        [&](int printerNo, const QString& path, int method, const QString& condition, bool forceCopy) {
            EXPECT_EQ(printerNo, ROLL);
            EXPECT_EQ(method, 0);
            EXPECT_EQ(condition, L("Poster"));
            EXPECT_TRUE(forceCopy);
            spooled.append(QFileInfo(path).fileName());
            return !path.endsWith(L("b.ps"));
        });
    rip::CmdFileOpen::_processSpool(ROLL, {L("/in/a.ps"), L("/in/b.ps"), L("/in/c.ps")}, 0, L("Poster"), true);
    EXPECT_EQ(spooled, (QStringList{L("a.ps"), L("b.ps"), L("c.ps")}));
    EXPECT_EQ(window.said, QList<QString>{formatted(rip::CmdFileOpen::MSG_SPOOL_ERROR, L("b.ps"))});
}

// Exit asks about running jobs, then about an open editor; anything but Yes keeps the program.
TEST_F(FileJobCommandTest, ExitAsksZeroOneOrTwoQuestions)
{
    struct Case {
        const char* name;
        bool executing;
        bool editing;
        QList<int> answers;
        int questions;
        bool exits;
    };
    const QList<Case> cases{
        {"nothing running", false, false, {}, 0, true},
        {"jobs running, No", true, false, {1}, 1, false},
        {"jobs running, Yes", true, false, {0}, 1, true},
        {"editor open, Yes", false, true, {0}, 1, true},
        {"both, No to the first", true, true, {1}, 1, false},
        {"both, Yes then No", true, true, {0, 1}, 2, false},
        {"both, Yes twice", true, true, {0, 0}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rip::JobControler::getInstance().cancelAllJobs();
        if (c.executing)
            rip::JobControler::getInstance()._enterStructure(std::make_shared<IdleStructure>());
        if (c.editing)
            openEditor();
        else
            rip::EditorControler::getInstance().i_edtrJob = nullptr;
        answering->questions.clear();
        answering->answers = c.answers;
        QList<bool> ends;
        rip::Epilogue::setEndHook([&ends](bool normal) { ends << normal; });

        rip::CmdFileExit().exec(nullptr);

        EXPECT_EQ(answering->questions.size(), c.questions);
        if (c.executing) {
            EXPECT_TRUE(answering->questions.value(0).startsWith(textOf(rip::CmdFileExit::MSG_JOB_EXECUTING)));
        }
        if (c.editing && c.questions == (c.executing ? 2 : 1)) {
            EXPECT_TRUE(answering->questions.last().startsWith(textOf(rip::CmdFileExit::MSG_JOB_EDITING)));
        }
        EXPECT_EQ(ends, c.exits ? QList<bool>{true} : QList<bool>{});
    }
}

// Delete asks once with the count and removes the jobs asked about, the last first, while the
// progress bar counts them; a change of the selection during the question changes nothing of
// that. No removes nothing.
TEST_F(FileJobCommandTest, DeleteActsOnlyOnTheConfirmedJobs)
{
    makeTabler();
    auto removals = std::make_shared<RemovalRecorder>();
    rip::AbDirControler::setJobTabler(removals);
    const QStringList jobs{newJob(L("1.ps")), newJob(L("2.ps")), newJob(L("3.ps"))};
    const QString other = newJob(L("4.ps"));

    select(jobs);
    answering->answers = {1};
    rip::CmdJobDelAll().exec(nullptr);
    ASSERT_EQ(answering->questions.size(), 1);
    EXPECT_TRUE(answering->questions.first().startsWith(formatted(rip::CmdJobDelAll::MSG_QUESTION, L("3"))))
        << answering->questions.first().toStdString();
    EXPECT_EQ(workers, 0);
    EXPECT_EQ(cl().getJobCount(), 4);

    answering->answers = {0};
    answering->onAsk = [&] { select({other}); };
    rip::CmdJobDelAll().exec(nullptr);
    EXPECT_EQ(removals->removed, (QStringList{jobs[2], jobs[1], jobs[0]}));
    EXPECT_EQ(cl().getJobKeySet(), QStringList{other});
    EXPECT_EQ(window.progress, (QList<qint32>{33, 66, 100, 0}));
    EXPECT_EQ(window.enabledStates, (QList<bool>{false, true}));
}

// Delete RIP data removes the data files of the jobs asked about only.
TEST_F(FileJobCommandTest, DeleteRipDataKeepsTheJobs)
{
    makeTabler();
    const QStringList jobs{newJob(L("1.ps")), newJob(L("2.ps"))};
    QStringList data;
    for (const QString& key : jobs) {
        data.append(cl().getJobDir(key)->getDir() + L("/page_001.") + rip::XmlRip::getCmykExtension());
        ASSERT_TRUE(write(data.last(), "cmyk"));
    }
    select({jobs[0]});
    answering->answers = {0};
    answering->onAsk = [&] { select(jobs); };
    rip::CmdJobDelRip().exec(nullptr);
    ASSERT_EQ(answering->questions.size(), 1);
    EXPECT_TRUE(answering->questions.first().startsWith(formatted(rip::CmdJobDelRip::MSG_QUESTION, L("1"))));
    EXPECT_FALSE(QFileInfo::exists(data[0]));
    EXPECT_TRUE(QFileInfo::exists(data[1]));
    EXPECT_EQ(cl().getJobCount(), 2);
}

// Duplicating copies the RIP data only with Shift held; each copy joins the list.
TEST_F(FileJobCommandTest, DuplicateKeepsRipDataOnlyWithShift)
{
    makeTabler();
    const QString key = newJob(L("dup.ps"));
    const QString data = L("/page_001.") + rip::XmlRip::getCmykExtension();
    ASSERT_TRUE(write(cl().getJobDir(key)->getDir() + data, "cmyk"));
    select({key});
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "with Shift" : "without Shift");
        const QStringList before = cl().getJobKeySet();
        const int rows = tabler->getListModel(0)->getRowCount();
        window.said.clear();
        const cmn::ActionEvent event(L("ac025o105"), nullptr, shift ? cmn::ActionEvent::SHIFT_MASK : 0);
        rip::CmdJobDup().exec(&event);
        QStringList added = cl().getJobKeySet();
        for (const QString& k : before)
            added.removeAll(k);
        ASSERT_EQ(added.size(), 1);
        EXPECT_EQ(QFileInfo::exists(cl().getJobDir(added.first())->getDir() + data), shift);
        QCoreApplication::processEvents();
        EXPECT_EQ(tabler->getListModel(0)->getRowCount(), rows + 1);
        EXPECT_TRUE(window.said.isEmpty()) << window.said.value(0).toStdString();
    }
}

// At 200 jobs duplication stops with the limit's warning; the copies made before stay.
TEST_F(FileJobCommandTest, DuplicateStopsAtTheJobLimit)
{
    makeTabler();
    const QStringList jobs{newJob(L("a.ps")), newJob(L("b.ps"))};
    for (int i = 0; i < 197; ++i)
        ASSERT_TRUE(QDir().mkpath(jobPath(0, QStringLiteral("20200101_000000_%1").arg(i, 3, 10, QLatin1Char('0')))));
    ASSERT_TRUE(cl().listupDirs());
    ASSERT_EQ(cl().getJobCount(), 199);
    select(jobs);
    rip::CmdJobDup().exec(nullptr);
    EXPECT_EQ(cl().getJobCount(), 200);
    EXPECT_EQ(window.said, QList<QString>{rip::MsgLocalizer::getInstance().getString(L(rip::CmdJobDup::MSG_MAX_OVER))});
    EXPECT_EQ(window.enabledStates, (QList<bool>{false, true}));
}

// Ungrouping: moved jobs get a layout of their own; a job left alone goes to the origin at the
// front; the jobs staying in the old layout lose their print time; lone jobs stay as they are.
TEST_F(FileJobCommandTest, UngroupMovesSharedJobsOut)
{
    struct Case {
        const char* name;
        int group;          // jobs 0..group-1 share job 0's layout
        QList<int> selected;
        QList<int> ownLayout; // the jobs that end in a new layout of their own
    };
    const QList<Case> cases{
        {"one of two", 2, {1}, {1}},
        {"both of two", 2, {0, 1}, {0}},
        {"all alone", 0, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeTabler();
        const QStringList jobs{newJob(L("a.ps")), newJob(L("b.ps"))};
        QStringList layouts;
        for (const QString& key : jobs) {
            auto rip = std::make_shared<rip::XmlRip>();
            rip->setTimeCmdPrn(5);
            ASSERT_TRUE(cl().getJobDir(key)->saveRipInfo(rip));
            layouts.append(cl().getJobDir(key)->getLayoutDir());
        }
        if (c.group > 0) {
            group(jobs, JobStatLiteral::IDX_GRP_ARRANGED);
            const std::shared_ptr<rip::XmlLayout> doc = cl().getLayoutDir(layouts[0])->getLayoutParam();
            for (int i = 0; i < 2; ++i) {
                doc->getPosition(i).setOffset(cmn::PtDouble(40.0, 30.0));
                doc->getPosition(i).setZOrder(2);
            }
            ASSERT_TRUE(cl().getLayoutDir(layouts[0])->saveLayoutParam());
        }
        QStringList selected;
        for (int i : c.selected)
            selected.append(jobs[i]);
        select(selected);

        // The group column marks the selected job's group.
        rip::AbJobTableModel* model = tabler->getListModel(0);
        const auto groupText = [&](const QString& key) {
            return model->getJob(model->getJobIndex(key))->getString(L(rip::JobInfo::GROUP));
        };
        tabler->updateListGroupByMethod(0);
        const QString marked = groupText(jobs[0]);

        rip::CmdJobUngroup().exec(nullptr);
        QCoreApplication::processEvents();

        for (int i = 0; i < jobs.size(); ++i) {
            SCOPED_TRACE(i);
            cl().disposeJobDir(jobs[i]);
            const std::shared_ptr<rip::JobDir> job = cl().getJobDir(jobs[i]);
            const bool own = c.ownLayout.contains(i);
            if (c.group == 0)
                EXPECT_EQ(job->getLayoutDir(), layouts[i]);
            else if (own)
                EXPECT_FALSE(layouts.contains(job->getLayoutDir()));
            else
                EXPECT_EQ(job->getLayoutDir(), layouts[0]);
            // Moved jobs and those left in a changed layout print anew.
            EXPECT_EQ(job->getRipInfo()->getTimeCmdPrn().value_or(-1), c.group == 0 ? 5 : 0);
        }
        if (c.group > 0) {
            cl().disposeLayoutDir(layouts[0]);
            const std::shared_ptr<rip::XmlLayout> old = cl().getLayoutDir(layouts[0])->getLayoutParam();
            ASSERT_EQ(old->queryJobCounts(), 1);
            // The job staying behind is no longer marked as one of the selected group.
            const QString behind = c.ownLayout.contains(0) ? jobs[1] : jobs[0];
            EXPECT_FALSE(marked.isEmpty());
            EXPECT_TRUE(groupText(behind).isEmpty()) << groupText(behind).toStdString();
            const rip::PositionJob& stays = old->getPosition(0);
            const bool alone = c.selected.size() == 2;
            EXPECT_EQ(stays.getOffset().value_or(cmn::PtDouble(-1, -1)).getX(), alone ? 0.0 : 40.0);
            EXPECT_EQ(stays.getZOrder().value_or(-1), alone ? 1 : 2);
        }
        tabler.reset();
    }
}

// A backup onto an existing file asks first; No ends without a word and starts nothing.
TEST_F(FileJobCommandTest, BackupAsksBeforeOverwriting)
{
    makeTabler();
    select({newJob(L("keep.ps"))});
    runWorkers = false;
    const QString existing = path(L("backups/old.") + rip::ArchiveLiteral::getBackupJobExtension());
    ASSERT_TRUE(write(existing, "zip"));
    // The dialog opens in the folder of the archives; the name is typed there.
    rip::PropAppValue::getInstance().set(L(rip::PropAppValue::BACKUP_DIR), QFileInfo(existing).absolutePath());
    struct Case {
        const char* name;
        QString target;
        QList<int> answers;
        int questions;
        int started;
    };
    const QList<Case> cases{
        {"existing, No", L("old"), {1}, 1, 0},
        {"existing, Yes", L("old"), {0}, 1, 1},
        {"new file", L("new"), {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answering->questions.clear();
        answering->messages.clear();
        answering->answers = c.answers;
        workers = 0;
        choosertest::whenShown([&](rip::FileChooser* chooser) { choosertest::approve(chooser, c.target); });
        rip::CmdJobBackup().exec(nullptr);
        ASSERT_EQ(answering->questions.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_TRUE(answering->questions.first().startsWith(
                formatted(rip::CmdJobBackup::MSG_EXIST, QFileInfo(existing).fileName())))
                << answering->questions.first().toStdString();
        }
        EXPECT_TRUE(answering->messages.isEmpty()) << answering->messages.value(0).toStdString();
        EXPECT_EQ(workers, c.started);
    }
}

// Properties of a job whose device profile is not installed: the job is named and no dialog
// opens.
TEST_F(FileJobCommandTest, PropertiesRefuseAJobWithoutDeviceProfile)
{
    makeTabler();
    const QString key = newJob(L("noprofile.ps"));
    select({key});
    // Should a dialog open after all, it is closed so that the test ends.
    const ModalCloser closer;
    rip::CmdJobProp().exec(nullptr);
    EXPECT_EQ(closer.closed, 0);
    EXPECT_EQ(window.said, QList<QString>{formatted(rip::CmdJobProp::MSG_NO_PROFILE, cl().getJobDir(key)->getInputFileName())});
}

// The property dialog shows the tabs of the job: the RIP result only for a job standing by
// with its RIP document, the cut tab only on a cutting model.
TEST_F(FileJobCommandTest, PropertyDialogTabsFollowTheJob)
{
    makeTabler();
    const QString key = newJob(L("tabs.ps"));
    select({key});
    using D = rip::JobPropertyDialog;
    struct Case {
        const char* name;
        bool ripInfo;
        bool cutting;
        QStringList tabs;
    };
    const QList<Case> cases{
        {"no RIP document", false, false, {L(D::ETB_FILE), L(D::ETB_IEDT), L(D::ETB_CEDT), L(D::ETB_COND)}},
        {"ripped, cutting model", true, true,
         {L(D::ETB_FILE), L(D::ETB_RSLT), L(D::ETB_IEDT), L(D::ETB_CEDT), L(D::ETB_COND), L(D::ETB_CUT)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ripInfo) {
            ASSERT_TRUE(cl().getJobDir(key)->saveRipInfo(std::make_shared<rip::XmlRip>()));
        }
        setFeature(rip::AbPropModel::F_CUTTING, c.cutting);
        QStringList shown;
        const ModalCloser closer([&shown](QDialog* modal) {
            if (auto* dialog = dynamic_cast<D*>(modal))
                shown = dialog->getTabNames();
        });
        D dialog(nullptr);
        EXPECT_EQ(shown, c.tabs);
    }
}

// Every command and condition the File, Edit and Job menus name is registered, so that each
// menu item and pop-up entry is bound.
TEST_F(FileJobCommandTest, MenuRowsFindTheirCommandsAndConditions)
{
    rip::MainCommandRegistry::registerShellClasses();
    for (const rip::AbMainWindowActions::Binding& row : rip::AbMainWindowActions::getBaseBindings()) {
        if (row.command == nullptr)
            continue;
        EXPECT_TRUE(rip::MainCommandRegistry::isRegistered(L(row.command))) << row.command;
        for (const char* enabler : row.enablers)
            EXPECT_NE(rip::MainCommandRegistry::getEnabler(L(enabler)), nullptr) << row.key << " " << enabler;
    }
}

template <class T>
std::unique_ptr<cmn::IfActionCommand> make()
{
    return std::make_unique<T>();
}

// After exhausted memory no command opens a dialog, asks or starts a worker; a cancelled
// dialog ends its command without a word.
TEST_F(FileJobCommandTest, RefusedMemoryOrCancelledDialogDoNothing)
{
    makeTabler();
    select({newJob(L("kept.ps"))});
    runWorkers = false;
    auto closer = std::make_unique<ModalCloser>();
    using Make = std::unique_ptr<cmn::IfActionCommand> (*)();
    const QList<QPair<const char*, Make>> commands{
        {"open", &make<rip::CmdFileOpen>},       {"restore", &make<rip::CmdFileRestore>},
        {"delete", &make<rip::CmdJobDelAll>},    {"delete RIP data", &make<rip::CmdJobDelRip>},
        {"duplicate", &make<rip::CmdJobDup>},    {"ungroup", &make<rip::CmdJobUngroup>},
        {"backup", &make<rip::CmdJobBackup>},    {"properties", &make<rip::CmdJobProp>},
    };
    rip::AppStat::getInstance().setOutOfMemory(true);
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        command()->exec(nullptr);
        EXPECT_EQ(closer->closed, 0);
        EXPECT_TRUE(answering->questions.isEmpty());
        EXPECT_EQ(workers, 0);
    }
    rip::AppStat::getInstance().setOutOfMemory(false);
    closer.reset();

    for (const auto& [name, command] : {commands[1], commands[6]}) {
        SCOPED_TRACE(name);
        answering->messages.clear();
        window.said.clear();
        bool shown = false;
        choosertest::whenShown([&](rip::FileChooser* chooser) {
            shown = true;
            choosertest::cancel(chooser);
        });
        command()->exec(nullptr);
        EXPECT_TRUE(shown);
        EXPECT_EQ(workers, 0);
        EXPECT_TRUE(answering->questions.isEmpty());
        EXPECT_TRUE(answering->messages.isEmpty() && window.said.isEmpty());
    }
}

} // namespace

// Whoever waits for the workers before the window goes sees a worker from the moment it was
// started, before its thread has run, to its end; one a test's runner runs itself is no thread
// and is not counted.
TEST(CommandWorkerTest, AWorkerCountsAsRunningFromItsStartToItsEnd)
{
    ASSERT_EQ(rip::CommandWorker::running(), 0);
    QMutex gate;
    gate.lock();
    std::atomic<int> ran{0};
    rip::CommandWorker::start([&] {
        QMutexLocker wait(&gate);
        ++ran;
    });
    rip::CommandWorker::startThread([&] {
        QMutexLocker wait(&gate);
        ++ran;
    });
    EXPECT_EQ(rip::CommandWorker::running(), 2);
    gate.unlock();
    EXPECT_TRUE(QTest::qWaitFor([] { return rip::CommandWorker::running() == 0; }, 10000));
    EXPECT_EQ(ran.load(), 2);

    bool ranHere = false;
    rip::CommandWorker::setRunner([&](std::function<void()> work) {
        EXPECT_EQ(rip::CommandWorker::running(), 0);
        work();
    });
    rip::CommandWorker::start([&] { ranHere = true; });
    rip::CommandWorker::setRunner({});
    EXPECT_TRUE(ranHere);
    EXPECT_EQ(rip::CommandWorker::running(), 0);
}
