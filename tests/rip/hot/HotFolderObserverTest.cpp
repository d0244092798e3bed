#include "HotTestSupport.h"

#include "rip/dll/NativeFileIo.h"
#include "support/FileHolder.h"

#include <QDeadlineTimer>
#include <QSemaphore>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace rip;

namespace {

using testsupport::eventually;

// A presenter that shows nothing until it is released, as a GUI thread busy elsewhere would.
class BlockedPresenter final : public IfMsgPresenter
{
public:
    void showMessage(QWidget*, const QString& text, MsgKind, const QString&) override
    {
        i_gate.acquire();
        i_gate.release();
        QMutexLocker guard(&i_lock);
        i_text_l << text;
    }
    int showConfirm(QWidget*, const QString&, MsgKind, const QString&) override { return 1; }
    void release() { i_gate.release(); }
    QStringList texts() const
    {
        QMutexLocker guard(&i_lock);
        return i_text_l;
    }

private:
    QSemaphore i_gate{0};
    mutable QMutex i_lock;
    QStringList i_text_l;
};

} // namespace

class HotFolderObserverTest : public HotTest
{
protected:
    // A hot folder whose passes the test runs itself.
    qint32 unwatched(const QString& condition = QStringLiteral("Posters"))
    {
        ctlr().setMonitoring(false);
        return addHot(condition);
    }
};

// ------------------------------------------------------------------ the real watch

TEST_F(HotFolderObserverTest, OneCompleteFileIsSpooledOnceAfterTheFirstMoveDelay)
{
    HotFolderObserver::setFirstMoveDelay(0);
    ASSERT_EQ(HotFolderObserver::getFirstMoveDelay(), HotFolderObserver::TM_FIRST_MOVE_DELAY);
    const qint32 n = addHot(QStringLiteral("Posters"), 0, 2);
    ASSERT_TRUE(eventually([&] { return !shown(MsgKind::QuietInfo).filter("Watching").isEmpty(); }, 5000));
    const qint64 dropped = i_rec->elapsed();
    drop("poster.ps", "%!PS\n1 0 0 setrgbcolor\nshowpage\n");

    ASSERT_TRUE(i_rec->waitFor(1, 10000));
    const SpoolRecorder::Call c = i_rec->calls().first();
    EXPECT_GE(c.atMsec - dropped, HotFolderObserver::TM_FIRST_MOVE_DELAY);
    EXPECT_EQ(c.printerNo, 2);
    EXPECT_EQ(c.path, hotDir() + "/poster.ps");
    EXPECT_EQ(c.method, 0);
    EXPECT_EQ(c.condition, "Posters");
    EXPECT_FALSE(c.forceCopy);
    EXPECT_EQ(testsupport::readFile(c.jobPath), QByteArray("%!PS\n1 0 0 setrgbcolor\nshowpage\n"));
    // The move out of the folder is a change too; it brings no second call.
    QThread::msleep(800);
    EXPECT_EQ(i_rec->calls().size(), 1);
    EXPECT_EQ(ctlr().getObserver(n)->getErrorPaths(), QStringList());
}

TEST_F(HotFolderObserverTest, FilesAlreadyThereAreTakenWhenTheWatchBegins)
{
    ctlr().setMonitoring(false);
    const qint32 n = addHot();
    drop("a.ps");
    drop("b.ps");
    ctlr().setMonitoring(true);
    ASSERT_TRUE(ctlr().startAllFolder());
    ASSERT_TRUE(i_rec->waitFor(2, 5000));
    EXPECT_FALSE(inHot("a.ps"));
    EXPECT_FALSE(inHot("b.ps"));
    ctlr().stopAllFolder();
    EXPECT_EQ(ctlr().getObserver(n), nullptr);
    EXPECT_EQ(shown(MsgKind::QuietInfo).filter("Stopped watching the hot folder of Posters").size(), 1);
}

TEST_F(HotFolderObserverTest, AFileAnotherProgramHoldsOpenIsTakenWhenThatProgramLetsGo)
{
    addHot();
    ASSERT_TRUE(eventually([&] { return !shown(MsgKind::QuietInfo).filter("Watching").isEmpty(); }, 5000));
    const QString outside = i_dir.filePath(QStringLiteral("writing.ps"));
    ASSERT_TRUE(testsupport::writeFile(outside, "%!PS\nshowpage\n"));
    testsupport::FileHolder holder(outside, testsupport::FileHolder::Mode::Writing);
    ASSERT_TRUE(holder.isHolding());
    ASSERT_TRUE(QFile::rename(outside, hotDir() + "/writing.ps"));
    holder.movedTo(hotDir() + "/writing.ps");
    // Looked at, held, left; and nothing in the folder changes after that but the holder's end.
    QThread::msleep(FAST_DELAY + 800);
    EXPECT_TRUE(i_rec->calls().isEmpty());
    EXPECT_TRUE(inHot("writing.ps"));
    holder.end();
    EXPECT_TRUE(i_rec->waitFor(1, 5000)) << "the end of the holder brought no pass";
    EXPECT_EQ(i_rec->names(), QStringList{"writing.ps"});
}

// A writer that reaches its file through a hard link in another folder writes to it and closes
// it unseen by the watch of this one: the file, found held, is looked at again all the same, and
// taken within the settle interval of its writer's close with nothing changing in the folder.
TEST_F(HotFolderObserverTest, AFileWrittenThroughALinkFromElsewhereIsTakenSoonAfterItsWriterCloses)
{
    constexpr int SETTLE = 2000;
    HotFolderObserver::setFirstMoveDelay(50);
    HotFolderObserver::setSettleInterval(SETTLE);
    addHot();
    ASSERT_TRUE(eventually([&] { return !shown(MsgKind::QuietInfo).filter("Watching").isEmpty(); }, 5000));
    const QString outside = i_dir.filePath(QStringLiteral("elsewhere/poster.ps"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(outside).absolutePath()));
    QFile writer(outside);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(writer.write("%!PS\n"), 5);
    // The link is the last change in the folder: the watch reports it, and the pass finds the
    // file held.
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(hotDir() + "/poster.ps").constData()), 0)
        << std::strerror(errno);
    ASSERT_EQ(writer.write("showpage\n"), 9);
    // The writer keeps the file a while, longer than it takes to settle.
    QThread::msleep(SETTLE + 1500);
    EXPECT_TRUE(i_rec->calls().isEmpty()) << "taken while held";
    writer.close();
    QElapsedTimer sinceClose;
    sinceClose.start();
    ASSERT_TRUE(i_rec->waitFor(1, 10000)) << "not looked at again after its writer closed it";
    EXPECT_LE(sinceClose.elapsed(), SETTLE);
    EXPECT_EQ(testsupport::readFile(i_rec->calls().first().jobPath), QByteArray("%!PS\nshowpage\n"));
    EXPECT_FALSE(inHot("poster.ps"));
}

TEST_F(HotFolderObserverTest, ListingsTakeOverWhereTheKernelReportsNothing)
{
    NativeFileIo::setWatchRescan(200, true);
    addHot();
    QThread::msleep(300);
    drop("remote.ps");
    const bool taken = i_rec->waitFor(1, 5000);
    NativeFileIo::setWatchRescan(0, false);
    EXPECT_TRUE(taken);
    EXPECT_FALSE(inHot("remote.ps"));
}

TEST_F(HotFolderObserverTest, AStopWaitsForTheRunningPass)
{
    i_rec->delayMsec = 1500;
    addHot();
    drop("slow.ps");
    ASSERT_TRUE(i_rec->waitRunning(5000));
    QElapsedTimer t;
    t.start();
    ctlr().stopAllFolder();
    EXPECT_EQ(i_rec->calls().size(), 1) << "the stop came back before the job controller did";
    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_FALSE(inHot("slow.ps"));
}

TEST_F(HotFolderObserverTest, AStopDuringTheFirstMoveDelayLeavesTheFile)
{
    HotFolderObserver::setFirstMoveDelay(3000);
    addHot();
    drop("late.ps");
    QThread::msleep(800);
    QElapsedTimer t;
    t.start();
    ctlr().stopAllFolder();
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_TRUE(i_rec->calls().isEmpty());
    EXPECT_TRUE(inHot("late.ps"));
}

// A watcher's pass may ask the controller while all watchers are being stopped.
TEST_F(HotFolderObserverTest, StoppingAllWatchersLetsARunningPassUseTheControler)
{
    const qint32 n = addHot();
    std::atomic<bool> asked{false};
    i_rec->during = [&](const SpoolRecorder::Call&) {
        QThread::msleep(500);
        AbHotControler* c = ClassUtil::getHotControlerInstance();
        c->isMonitoring();
        c->getCondition(n);
        c->getProperty(n);
        asked = true;
    };
    drop("ask.ps");
    ASSERT_TRUE(i_rec->waitRunning(5000));
    auto stopped = std::async(std::launch::async, [&] { ctlr().stopAllFolder(); });
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(asked);
}

// ------------------------------------------------------------------ passes

TEST_F(HotFolderObserverTest, OnlyTheFirstFileOfAPassWaits)
{
    HotFolderObserver::setFirstMoveDelay(1000);
    const qint32 n = unwatched();
    drop("one.ps");
    drop("two.ps");
    drop("three.ps");
    const qint64 start = i_rec->elapsed();
    observer(n)->inspectFolder();
    const QList<SpoolRecorder::Call> calls = i_rec->calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_GE(calls[0].atMsec - start, 1000);
    // Another wait would put two seconds between them; a busy machine puts far less.
    EXPECT_LT(calls[2].atMsec - calls[0].atMsec, 1000);
    EXPECT_EQ(QDir(hotDir()).entryList(QDir::Files), QStringList());
}

TEST_F(HotFolderObserverTest, IgnoredFilesAreReportedOnceAndNeverSpooled)
{
    const qint32 n = unwatched();
    struct Case {
        const char* name;
        const char* pattern;
    };
    const Case cases[] = {
        {"draft.tmp", "\\.tmp$"},
        {".DS_Store", "^\\."},
        {"AI Temp 12.ai", "^AI Temp"},
    };
    for (const Case& c : cases)
        drop(c.name);
    drop("real.ps");
    const auto obs = observer(n);
    obs->inspectFolder();
    obs->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"real.ps"});
    const QStringList advice = shown(MsgKind::Advice);
    for (const Case& c : cases) {
        EXPECT_TRUE(inHot(c.name)) << c.name;
        EXPECT_EQ(advice.count(msg("EJ1_HOT014_IGNORE", c.name) + " <-- [" + c.pattern + "]"), 1) << c.name;
        EXPECT_TRUE(obs->getErrorPaths().contains(hotDir() + "/" + c.name)) << c.name;
    }
    EXPECT_EQ(advice.size(), 3);
}

TEST_F(HotFolderObserverTest, AnInvalidIgnorePatternIsWarnedOnceAndTheOthersStillApply)
{
    auto words = std::make_shared<XmlEnv::WordSet>(XmlEnv::WordSet{"([unclosed", "\\.tmp$"});
    i_env->setIgnoreHotDetectionWords(words);
    const qint32 n = unwatched();
    drop("keep.tmp");
    drop("take.ps");
    const auto obs = observer(n);
    obs->inspectFolder();
    drop("second.ps");
    observer(n)->inspectFolder();
    EXPECT_EQ(i_rec->names(), (QStringList{"take.ps", "second.ps"}));
    EXPECT_TRUE(inHot("keep.tmp"));
    EXPECT_EQ(shown(MsgKind::Warning).filter("([unclosed").size(), 1);
}

TEST_F(HotFolderObserverTest, AnEmptyFileBeingCopiedHoldsBackTheWholeFolder)
{
    const qint32 n = unwatched();
    drop("ready.ps");
    ASSERT_TRUE(testsupport::writeFile(hotDir() + "/copying.pdf", QByteArray()));
    age(hotDir() + "/copying.pdf", 10000);
    observer(n)->inspectFolder();
    EXPECT_TRUE(i_rec->calls().isEmpty());

    age(hotDir() + "/copying.pdf", 120000);
    const auto obs = observer(n);
    obs->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"ready.ps"});
    EXPECT_TRUE(inHot("copying.pdf"));
    EXPECT_TRUE(obs->getErrorPaths().isEmpty()) << "an empty file is only skipped";
}

TEST_F(HotFolderObserverTest, AFolderHeldBackByAnEmptyFileIsLookedAtAgainWhenItIsAMinuteOld)
{
    const qint32 n = unwatched();
    drop("ready.ps");
    ASSERT_TRUE(testsupport::writeFile(hotDir() + "/stalled.pdf", QByteArray()));
    age(hotDir() + "/stalled.pdf", HotFolderObserver::TMOUT_OSX_COPY_WAIT - 1500);
    const auto obs = observer(n);
    obs->inspectFolder();
    EXPECT_TRUE(i_rec->calls().isEmpty());
    EXPECT_TRUE(i_rec->waitFor(1, 5000)) << "nothing looked at the folder again";
    EXPECT_EQ(i_rec->names(), QStringList{"ready.ps"});
}

// A watcher looks at a held file again by itself soon after its pass: the first one is stopped
// before its file is let go, so that only the passes the test runs take files.
TEST_F(HotFolderObserverTest, AFileHeldOpenIsSkippedUntilAFileWasTakenThenThePassEnds)
{
    const qint32 n = unwatched();
    for (const char* name : {"a.ps", "b.ps", "c.ps"})
        drop(name);
    const QStringList order = *FileOperation::getFileList(hotDir(), SimpleExceptionHandler::getInstance());
    ASSERT_EQ(order.size(), 3);

    // Held open before anything was taken: the pass goes on with the others.
    {
        QFile held(hotDir() + "/" + order[0]);
        ASSERT_TRUE(held.open(QIODevice::ReadWrite));
        const auto obs = observer(n);
        obs->inspectFolder();
        EXPECT_EQ(i_rec->names(), (QStringList{order[1], order[2]}));
        EXPECT_TRUE(inHot(order[0]));
        obs->setStop();
    }
    for (const QString& name : {order[1], order[2]})
        drop(name);
    // Held open after a file was taken: the pass ends there.
    QFile held(hotDir() + "/" + order[1]);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    const QStringList now = *FileOperation::getFileList(hotDir(), SimpleExceptionHandler::getInstance());
    ASSERT_EQ(now.indexOf(order[1]), 1) << "the listing order changed";
    observer(n)->inspectFolder();
    EXPECT_EQ(i_rec->names().mid(2), QStringList{now[0]});
    EXPECT_TRUE(inHot(order[1]));
    EXPECT_TRUE(inHot(now[2]));
}

// A held file is passed over before the wait of the pass's first file: a pass that finds only
// held files waits for nothing, so looking at them again often costs nothing.
TEST_F(HotFolderObserverTest, APassThatFindsOnlyHeldFilesDoesNotWait)
{
    HotFolderObserver::setFirstMoveDelay(3000);
    const qint32 n = unwatched();
    drop("held.ps");
    QFile held(hotDir() + "/held.ps");
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    QElapsedTimer t;
    t.start();
    observer(n)->inspectFolder();
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_TRUE(i_rec->calls().isEmpty());
}

TEST_F(HotFolderObserverTest, ARefusedFileIsWarnedOnceAndSkippedLater)
{
    i_rec->refuse = QStringList{"broken.ps"};
    const qint32 n = unwatched();
    drop("broken.ps");
    const auto obs = observer(n);
    obs->inspectFolder();
    obs->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"broken.ps"});
    EXPECT_EQ(shown(MsgKind::Warning), QStringList{msg("EJ1_HOT014_IGNORE", "broken.ps")});
    EXPECT_EQ(obs->getErrorPaths(), QStringList{hotDir() + "/broken.ps"});
    EXPECT_TRUE(inHot("broken.ps"));
    obs->setStop();
    EXPECT_TRUE(obs->getErrorPaths().isEmpty());
}

TEST_F(HotFolderObserverTest, LinksDevicesAndPipesAreRefusedAndLeftInPlace)
{
    const qint32 n = unwatched();
    const QString secret = i_dir.filePath("secret.txt");
    ASSERT_TRUE(testsupport::writeFile(secret, "not for printing"));
    ASSERT_TRUE(QFile::link(secret, hotDir() + "/link.ps"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(hotDir() + "/pipe.ps").constData(), 0600), 0);
    // A folder, and a link to one, are passed over without a word.
    ASSERT_TRUE(QDir().mkpath(hotDir() + "/inner.d"));
    ASSERT_TRUE(QDir().mkpath(i_dir.filePath("elsewhere")));
    ASSERT_TRUE(QFile::link(i_dir.filePath("elsewhere"), hotDir() + "/folderlink.ps"));
    drop("plain.ps");
    const auto obs = observer(n);
    obs->inspectFolder();
    obs->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"plain.ps"});
    EXPECT_TRUE(QFileInfo(hotDir() + "/link.ps").isSymLink());
    EXPECT_TRUE(inHot("pipe.ps"));
    EXPECT_EQ(testsupport::readFile(secret), QByteArray("not for printing"));
    const QStringList warned = shown(MsgKind::Warning);
    EXPECT_EQ(warned.filter("link.ps").size(), 1);
    EXPECT_EQ(warned.filter("pipe.ps").size(), 1);
    EXPECT_TRUE(warned.filter("inner.d").isEmpty());
    EXPECT_TRUE(warned.filter("folderlink.ps").isEmpty());
    EXPECT_TRUE(QFileInfo(hotDir() + "/folderlink.ps").isSymLink());
}

TEST_F(HotFolderObserverTest, WithoutWorkSpaceEveryWaitingFileIsWarnedOnEveryPassUntilSpaceReturns)
{
    i_env->setDiskKeepGb(1 << 30);
    addHot();
    drop("big.ps");
    ASSERT_TRUE(eventually([&] { return shown(MsgKind::Warning).filter("big.ps").size() >= 1; }, 5000));
    const qint32 n = ctlr().getHotNumbers().first();
    ctlr().getObserver(n)->inspectFolder();
    const QStringList warned = shown(MsgKind::Warning);
    EXPECT_GE(warned.filter("big.ps").size(), 2);
    EXPECT_GE(warned.filter("below").size(), 2);
    EXPECT_TRUE(i_rec->calls().isEmpty());

    i_env->setDiskKeepGb(0);
    ctlr().inspectAllFolder();
    EXPECT_TRUE(i_rec->waitFor(1, 5000));
    EXPECT_FALSE(inHot("big.ps"));
}

TEST_F(HotFolderObserverTest, MessagesNeverHoldUpAPass)
{
    i_rec->refuse = QStringList{"refused.ps"};
    const qint32 n = unwatched();
    drop("skip.tmp");
    drop("refused.ps");
    drop("good.ps");
    auto blocked = std::make_shared<BlockedPresenter>();
    MsgIssue::setPresenter(blocked);
    auto pass = std::async(std::launch::async, [&] { observer(n)->inspectFolder(); });
    EXPECT_EQ(pass.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(i_rec->calls().size(), 2);
    EXPECT_TRUE(blocked->texts().isEmpty());
    blocked->release();
    ASSERT_TRUE(HotMessageQueue::flush(5000));
    EXPECT_EQ(blocked->texts().size(), 2);
    MsgIssue::setPresenter(i_presenter);
}

TEST_F(HotFolderObserverTest, NothingIsTakenWhileTheProgramEndsOrRestoresJobs)
{
    const qint32 n = unwatched();
    drop("wait.ps");
    for (auto set : {&AppStat::setFinalizing, &AppStat::setJobRestoring, &AppStat::setOutOfMemory}) {
        (AppStat::getInstance().*set)(true);
        observer(n)->inspectFolder();
        (AppStat::getInstance().*set)(false);
    }
    EXPECT_TRUE(i_rec->calls().isEmpty());
    observer(n)->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"wait.ps"});
}

// ------------------------------------------------------------------ the end of a watch

TEST_F(HotFolderObserverTest, AStopLeavesEveryFileThatWasNeverTaken)
{
    i_rec->refuse = QStringList{"refused.ps"};
    const qint32 n = addHot();
    drop("ignored.tmp");
    drop("refused.ps");
    ASSERT_TRUE(i_rec->waitFor(1, 5000));
    ASSERT_TRUE(eventually([&] { return !ctlr().getObserver(n)->getErrorPaths().isEmpty(); }, 5000));
    // Held back for want of space.
    i_env->setDiskKeepGb(1 << 30);
    drop("waiting.ps");
    ASSERT_TRUE(eventually([&] { return !shown(MsgKind::Warning).filter("waiting.ps").isEmpty(); }, 5000));
    ctlr().stopAllFolder();
    for (const char* name : {"ignored.tmp", "refused.ps", "waiting.ps"})
        EXPECT_TRUE(inHot(name)) << name;
}

TEST_F(HotFolderObserverTest, AStopRemovesAFileThatWasTakenButLeftBehind)
{
    i_rec->copyOnly = true;
    const qint32 n = addHot();
    drop("copied.ps");
    ASSERT_TRUE(i_rec->waitFor(1, 5000));
    // Not taken a second time while it lies there.
    ctlr().getObserver(n)->inspectFolder();
    EXPECT_EQ(i_rec->calls().size(), 1);
    ctlr().stopAllFolder();
    EXPECT_FALSE(inHot("copied.ps"));
}

TEST_F(HotFolderObserverTest, AFileAcceptedWhileTheProgramEndsIsLeft)
{
    i_rec->copyOnly = true;
    i_rec->during = [](const SpoolRecorder::Call&) { AppStat::getInstance().setFinalizing(true); };
    addHot();
    drop("closing.ps");
    ASSERT_TRUE(i_rec->waitFor(1, 5000));
    ctlr().stopAllFolder();
    EXPECT_TRUE(inHot("closing.ps"));
}

// ------------------------------------------------------------------ files that are still growing

// Two writers append to their files in many short writes: one keeps its file open, the other
// closes it after every write (as a network client does, so no process is seen holding it).
// Each file becomes exactly one job, holding everything that was written.
TEST_F(HotFolderObserverTest, AppendedFilesAreTakenOnceWholeWhetherTheWriterKeepsThemOpenOrNot)
{
    HotFolderObserver::setSettleInterval(1500);
    addHot();
    ASSERT_TRUE(eventually([&] { return !shown(MsgKind::QuietInfo).filter("Watching").isEmpty(); }, 5000));
    struct Writer
    {
        const char* name;
        bool keepOpen;
    };
    const Writer writers[] = {{"open.ps", true}, {"closing.ps", false}};
    constexpr int WRITES = 20;
    auto piece = [](const char* name, int i) { return QStringLiteral("%% %1 piece %2\n").arg(name).arg(i).toLatin1(); };
    std::vector<std::thread> threads;
    for (const Writer& w : writers) {
        threads.emplace_back([&, w] {
            const QString path = hotDir() + "/" + w.name;
            QFile kept(path);
            if (w.keepOpen)
                kept.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
            for (int i = 0; i < WRITES; ++i) {
                if (w.keepOpen) {
                    kept.write(piece(w.name, i));
                } else {
                    QFile f(path);
                    f.open(QIODevice::WriteOnly | QIODevice::Append);
                    f.write(piece(w.name, i));
                }
                QThread::msleep(50);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    ASSERT_TRUE(i_rec->waitFor(2, 20000)) << i_rec->names().join(", ").toStdString();
    const QList<SpoolRecorder::Call> calls = i_rec->calls();
    ASSERT_EQ(calls.size(), 2) << i_rec->names().join(", ").toStdString();
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        QByteArray whole;
        for (int i = 0; i < WRITES; ++i)
            whole += piece(w.name, i);
        const auto c = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.path.endsWith(w.name); });
        ASSERT_NE(c, calls.end());
        EXPECT_EQ(testsupport::readFile(c->jobPath), whole);
        EXPECT_FALSE(inHot(w.name));
    }
}

// The wait before the first file counts toward the settle interval: a file that was complete
// when the pass began is taken by that one pass when the wait is the longer of the two, and
// held back (then taken by a pass of its own) when the settle interval is.
TEST_F(HotFolderObserverTest, TheFirstFileWaitCountsTowardTheSettleInterval)
{
    struct Case
    {
        int firstDelay;
        int settle;
        bool takenByThePass;
    };
    for (const Case k : {Case{400, 300, true}, Case{200, 1200, false}}) {
        SCOPED_TRACE(k.settle);
        HotFolderObserver::setFirstMoveDelay(k.firstDelay);
        HotFolderObserver::setSettleInterval(k.settle);
        const QString cond = k.takenByThePass ? QStringLiteral("Quick") : QStringLiteral("Slow");
        const qint32 n = unwatched(cond);
        const int before = i_rec->calls().size();
        drop("settled.ps", "%!PS\nshowpage\n", cond);
        const auto obs = observer(n);
        obs->inspectFolder();
        EXPECT_EQ(i_rec->calls().size() - before, k.takenByThePass ? 1 : 0);
        EXPECT_NE(inHot("settled.ps", cond), k.takenByThePass);
        // Held back: looked at again once it has settled, without a change in the folder.
        EXPECT_TRUE(i_rec->waitFor(before + 1, 10000));
        EXPECT_FALSE(inHot("settled.ps", cond));
    }
}

// A settings value of the folder takes the place of the program's settle interval.
TEST_F(HotFolderObserverTest, AFolderCanNameItsOwnSettleInterval)
{
    HotFolderObserver::setFirstMoveDelay(100);
    HotFolderObserver::setSettleInterval(0);
    const qint32 n = unwatched();
    auto prop = ctlr().getProperty(n);
    ASSERT_TRUE(prop);
    prop->set(QString::fromLatin1(PropHotFolder::SETTLE_TIME), QStringLiteral("60000"));
    drop("slow.ps");
    observer(n)->inspectFolder();
    EXPECT_TRUE(i_rec->calls().isEmpty());
    prop->set(QString::fromLatin1(PropHotFolder::SETTLE_TIME), QStringLiteral("0"));
    observer(n)->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"slow.ps"});
}

// An empty file is a copy that has not begun: it is never taken, also where files settle at once.
TEST_F(HotFolderObserverTest, AnEmptyFileIsNeverTakenEvenWhereFilesSettleAtOnce)
{
    HotFolderObserver::setSettleInterval(0);
    const qint32 n = unwatched();
    ASSERT_TRUE(testsupport::writeFile(hotDir() + "/empty.ps", QByteArray()));
    age(hotDir() + "/empty.ps", 120000);
    drop("ready.ps");
    observer(n)->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"ready.ps"});
    EXPECT_TRUE(inHot("empty.ps"));
}

// A file that changes during the wait before the first file has to settle afresh: it is not
// taken by that pass, only once it has stayed as it is for the settle interval.
TEST_F(HotFolderObserverTest, AFileThatChangesDuringTheFirstFileWaitSettlesAfresh)
{
    HotFolderObserver::setFirstMoveDelay(1500);
    HotFolderObserver::setSettleInterval(1000);
    const qint32 n = unwatched();
    drop("growing.ps", "%!PS\n");
    std::thread writer([&] {
        QThread::msleep(300);
        QFile f(hotDir() + "/growing.ps");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("showpage\n");
    });
    const auto obs = observer(n);
    obs->inspectFolder();
    writer.join();
    EXPECT_TRUE(i_rec->calls().isEmpty()) << "taken before it had settled";
    ASSERT_TRUE(i_rec->waitFor(1, 10000));
    EXPECT_EQ(testsupport::readFile(i_rec->calls().first().jobPath), QByteArray("%!PS\nshowpage\n"));
}

// A pass hands its files on after it has found them all: one that goes while the files before
// it are being taken is passed over without a word, and one that changes meanwhile is taken by
// a later pass once it has settled again, as it is then.
TEST_F(HotFolderObserverTest, AFileThatGoesOrChangesWhileThePassHandsOnTheOthersIsNotTakenAsItWas)
{
    constexpr qint64 settle = 500;
    HotFolderObserver::setFirstMoveDelay(600);
    HotFolderObserver::setSettleInterval(settle);
    const qint32 n = unwatched();
    for (const char* name : {"a.ps", "b.ps", "c.ps"})
        drop(name, "%!PS\n");
    const QStringList order = *FileOperation::getFileList(hotDir(), SimpleExceptionHandler::getInstance());
    ASSERT_EQ(order.size(), 3);
    i_rec->during = [&](const SpoolRecorder::Call& c) {
        if (QFileInfo(c.path).fileName() != order[0])
            return;
        QFile::remove(hotDir() + "/" + order[1]);
        QFile grown(hotDir() + "/" + order[2]);
        ASSERT_TRUE(grown.open(QIODevice::WriteOnly | QIODevice::Append));
        grown.write("showpage\n");
    };
    const auto obs = observer(n);
    obs->inspectFolder();
    ASSERT_TRUE(i_rec->waitFor(2, 10000)) << "the changed file was not looked at again";
    const QList<SpoolRecorder::Call> calls = i_rec->calls();
    EXPECT_EQ(i_rec->names(), (QStringList{order[0], order[2]}));
    // Taken by the pass that found it, it would have been handed on right after the first file.
    EXPECT_GE(calls.last().atMsec - calls.first().atMsec, settle) << "taken before it had settled again";
    EXPECT_EQ(testsupport::readFile(calls.last().jobPath), QByteArray("%!PS\nshowpage\n"));
    EXPECT_TRUE(shown(MsgKind::Warning).isEmpty());
    EXPECT_TRUE(obs->getErrorPaths().isEmpty());
}

// A folder's own settle interval of 0 takes its files at once, however long the program's is.
TEST_F(HotFolderObserverTest, AFolderSettleIntervalOfZeroTakesFilesAtOnce)
{
    HotFolderObserver::setFirstMoveDelay(100);
    HotFolderObserver::setSettleInterval(60000);
    const qint32 n = unwatched();
    auto prop = ctlr().getProperty(n);
    ASSERT_TRUE(prop);
    prop->set(QString::fromLatin1(PropHotFolder::SETTLE_TIME), QStringLiteral("0"));
    drop("quick.ps");
    observer(n)->inspectFolder();
    EXPECT_EQ(i_rec->names(), QStringList{"quick.ps"});
}
