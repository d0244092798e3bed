// The look for files held open: asked of the kernel file by file (a lease), else through every
// process's open descriptors, with the same answers; and the looks in a watched folder are no
// change of the folder, while the close of a holder is.

#include "cmn/dll/IfNativeObserver.h"
#include "cmn/dll/NativeLibraryLoader.h"
#include "platform/include/ZvkFileIo3.h"
#include "rip/dll/NativeFileIo.h"
#include "support/FileHolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using testsupport::FileHolder;

// Keeps every store of the stand-ins in a temporary folder for the whole run.
const bool c_bPlatformDir = [] {
    static QTemporaryDir dir;
    qputenv("TOVRA_PLATFORM_DIR", dir.path().toLocal8Bit());
    return true;
}();

void lookByProcessesOnly(bool only)
{
    static const auto hook = reinterpret_cast<platform::ZvkFileIo3LookByProcesses>(
        cmn::NativeLibraryLoader::resolve("ZvkFileIo3", platform::ZVKFILEIO3_LOOK_BY_PROCESSES, nullptr));
    ASSERT_NE(hook, nullptr);
    hook(only ? 1 : 0);
}

// The descriptors of this process that lead into the folder (also to files deleted since).
QStringList ownDescriptorsIn(const QString& folder)
{
    const QString prefix = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QStringList found;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.startsWith(prefix))
            found << target;
    }
    return found;
}

bool eventually(const std::function<bool()>& cond)
{
    return testsupport::eventually(cond, 5000, 10);
}

class OpenFileLookTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(i_dir.isValid()); }
    void TearDown() override { lookByProcessesOnly(false); }
    QString path(const QString& name) const { return i_dir.filePath(name); }
    QTemporaryDir i_dir;
};

// A way a file can be held, and whether that counts as held open.
struct Holding
{
    const char* name;
    bool held;
    // Starts holding the file; what it returns holds it until it is dropped.
    std::function<std::shared_ptr<void>(const QString& file)> hold;
};

std::shared_ptr<void> byProgram(const QString& file, FileHolder::Mode mode)
{
    auto holder = std::make_shared<FileHolder>(file, mode);
    EXPECT_TRUE(holder->isHolding()) << qPrintable(file);
    return holder;
}

std::shared_ptr<void> byThisProcess(const QString& file, QIODevice::OpenMode mode)
{
    auto f = std::make_shared<QFile>(file);
    EXPECT_TRUE(f->open(mode)) << qPrintable(file);
    return f;
}

const Holding HOLDINGS[] = {
    {"closed.ps", false, [](const QString&) { return std::shared_ptr<void>(); }},
    {"read_by_another.ps", true, [](const QString& f) { return byProgram(f, FileHolder::Mode::Reading); }},
    {"written_by_another.ps", true, [](const QString& f) { return byProgram(f, FileHolder::Mode::Writing); }},
    {"read_by_this.ps", true, [](const QString& f) { return byThisProcess(f, QIODevice::ReadOnly); }},
    {"written_by_this.ps", true, [](const QString& f) { return byThisProcess(f, QIODevice::WriteOnly | QIODevice::Append); }},
    {"let_go_by_another.ps", false, [](const QString& f) {
         auto holder = std::make_shared<FileHolder>(f, FileHolder::Mode::Reading);
         EXPECT_TRUE(holder->isHolding());
         holder->end();
         return std::shared_ptr<void>();
     }},
};

} // namespace

TEST_F(OpenFileLookTest, EveryWayOfHoldingAFileGivesTheSameAnswerByLeaseAndByTheProcesses)
{
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    QList<std::shared_ptr<void>> holds;
    QStringList held;
    for (const Holding& h : HOLDINGS) {
        ASSERT_TRUE(testsupport::writeFile(path(h.name), "%!PS\nshowpage\n"));
        holds << h.hold(path(h.name));
        if (h.held)
            held << QString::fromLatin1(h.name);
    }
    // Nothing below the folder counts, nor a link's own name.
    ASSERT_TRUE(QDir().mkpath(path("sub")));
    ASSERT_TRUE(testsupport::writeFile(path("sub/deep.ps"), "x"));
    holds << byProgram(path("sub/deep.ps"), FileHolder::Mode::Reading);
    ASSERT_TRUE(QFile::link(path("read_by_another.ps"), path("link.ps")));
    held.sort();

    for (const bool processesOnly : {false, true}) {
        SCOPED_TRACE(processesOnly ? "through the processes' descriptors" : "by lease");
        lookByProcessesOnly(processesOnly);
        for (const Holding& h : HOLDINGS)
            EXPECT_EQ(io.isUsing(nullptr, path(h.name)), h.held) << h.name;
        EXPECT_TRUE(io.isUsing(nullptr, path("link.ps"))) << "the file it leads to is held";
        EXPECT_FALSE(io.isUsing(nullptr, path("missing.ps")));
        QStringList names;
        ASSERT_EQ(io.listUsing(nullptr, i_dir.path(), names), 0);
        names.sort();
        EXPECT_EQ(names, held);
        // Asked twice, the same: a look leaves nothing behind that counts as holding.
        ASSERT_EQ(io.listUsing(nullptr, i_dir.path(), names), 0);
        names.sort();
        EXPECT_EQ(names, held);
        EXPECT_NE(io.listUsing(nullptr, path("no-such"), names), 0);
    }
    holds.clear();
    lookByProcessesOnly(false);
    QStringList names;
    ASSERT_EQ(io.listUsing(nullptr, i_dir.path(), names), 0);
    EXPECT_TRUE(names.isEmpty()) << qPrintable(names.join(u' '));
}

namespace {

// Looks for the files held open in its folder at every change, as the intake's pass does,
// and asks again for each held file alone.
class LookingObserver final : public cmn::IfNativeObserver
{
public:
    explicit LookingObserver(QString folder) : i_sFolder(std::move(folder)) {}
    void notifyStart() override { started = true; }
    void notifyStop(bool) override {}
    bool queryStop() override { return stop.load(); }
    void update() override
    {
        rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
        QStringList names;
        io.listUsing(nullptr, i_sFolder, names);
        names.removeIf([&](const QString& name) { return !io.isUsing(nullptr, i_sFolder + QLatin1Char('/') + name); });
        std::function<void()> then;
        {
            std::lock_guard<std::mutex> l(i_lock);
            held = names;
            then.swap(i_afterLook);
        }
        // Still inside the pass, so that the watch reads nothing in between.
        if (then)
            then();
        ++updates;
    }
    void afterNextLook(std::function<void()> f)
    {
        std::lock_guard<std::mutex> l(i_lock);
        i_afterLook = std::move(f);
    }
    QStringList heldNames()
    {
        std::lock_guard<std::mutex> l(i_lock);
        return held;
    }
    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    std::atomic<int> updates{0};

private:
    const QString i_sFolder;
    std::mutex i_lock;
    std::function<void()> i_afterLook;
    QStringList held;
};

// An idle folder: no change reported for over three times the watch's coalescing window.
bool staysIdle(const LookingObserver& obs)
{
    const int was = obs.updates.load();
    QThread::msleep(700);
    return obs.updates.load() == was;
}

} // namespace

TEST_F(OpenFileLookTest, AWatchedFolderSeesTheHoldersCloseButNotTheLooksOwn)
{
    const QString folder = path("hot");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testsupport::writeFile(folder + "/free.ps", "%!PS"));
    ASSERT_TRUE(testsupport::writeFile(folder + "/held.ps", "%!PS"));
    FileHolder holder(folder + "/held.ps", FileHolder::Mode::Reading);
    ASSERT_TRUE(holder.isHolding());

    LookingObserver obs(folder);
    std::thread watch([&] { rip::NativeFileIo::getInstance().folderWatching(folder, obs); });
    ASSERT_TRUE(eventually([&] { return obs.started.load(); }));

    // A pass looks at every file; the looks themselves ask for no further pass.
    ASSERT_TRUE(testsupport::writeFile(folder + "/new.ps", "%!PS"));
    ASSERT_TRUE(eventually([&] { return obs.updates.load() > 0; }));
    EXPECT_EQ(obs.heldNames(), QStringList{"held.ps"});
    EXPECT_TRUE(staysIdle(obs)) << "a look for held files was taken for a change";

    // The holder lets go right after a look at its file alone, before the watch reads
    // anything: its close is reported all the same (the kernel would merge it with a close of
    // the look's own right before it), and the pass that follows finds the file free.
    ASSERT_TRUE(QFile::remove(folder + "/free.ps"));
    ASSERT_TRUE(QFile::remove(folder + "/new.ps"));
    ASSERT_TRUE(eventually([&] { return staysIdle(obs); }));
    const qint64 pid = holder.pid();
    obs.afterNextLook([pid] { FileHolder::endAndWaitClosed(pid); });
    const int before = obs.updates.load();
    ASSERT_TRUE(QFile::setPermissions(folder + "/held.ps", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    EXPECT_TRUE(eventually([&] { return obs.updates.load() >= before + 2; })) << "the holder's close was not reported";
    EXPECT_TRUE(eventually([&] { return obs.heldNames().isEmpty(); }));
    EXPECT_TRUE(staysIdle(obs));
    holder.end();

    // What a look keeps of a held file goes with the file.
    {
        FileHolder other(folder + "/gone.ps", FileHolder::Mode::Writing);
        ASSERT_TRUE(other.isHolding());
        ASSERT_TRUE(eventually([&] { return obs.heldNames() == QStringList{"gone.ps"}; }));
        ASSERT_TRUE(QFile::remove(folder + "/gone.ps"));
        EXPECT_TRUE(eventually([&] { return ownDescriptorsIn(folder).isEmpty(); }))
            << qPrintable(ownDescriptorsIn(folder).join(u' '));
    }
    // And with the watch.
    {
        FileHolder other(folder + "/last.ps", FileHolder::Mode::Writing);
        ASSERT_TRUE(other.isHolding());
        ASSERT_TRUE(eventually([&] { return obs.heldNames() == QStringList{"last.ps"}; }));
        obs.stop = true;
        watch.join();
        EXPECT_TRUE(ownDescriptorsIn(folder).isEmpty()) << qPrintable(ownDescriptorsIn(folder).join(u' '));
    }
}
