#include "cmn/dll/IfNativeObserver.h"
#include "cmn/dll/NativeLibraryLoader.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/lang/LONG.h"
#include "platform/include/ZvkScuCtrl3.h"
#include "platform/include/ZvkNative.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/IniAccess.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/NativeProcess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include <iostream>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using rip::RegistryAccess;

namespace {

constexpr int HKLM = RegistryAccess::HKEY_LOCAL_MACHINE;

// Keeps every store of the stand-ins in a temporary folder for the whole run.
const bool c_bPlatformDir = [] {
    // Static, so that the folder outlives the initializer and is removed only when the process
    // ends.
    static QTemporaryDir dir;
    // Runs during static initialization, before main starts a test. A child started from this
    // program runs it too and gets a folder of its own, so a store that parent and child share has
    // to be named by another variable, such as TOVRA_REGISTRY_FILE.
    qputenv("TOVRA_PLATFORM_DIR", dir.path().toLocal8Bit());
    return true;
}();

// Creates the single instance on first use. getInstance() may return null until newInstance() has
// run, so the tests go through here and need no null check of their own.
RegistryAccess& registry()
{
    if (!RegistryAccess::getInstance())
        RegistryAccess::newInstance();
    return *RegistryAccess::getInstance();
}

// Gives a test a fresh temporary folder, since gtest builds a new fixture object for each one.
// Store files made under it disappear with the fixture, which is why a later test must not rely on
// a path set by an earlier one.
class StandInTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can take the folder for
    // granted.
    void SetUp() override { ASSERT_TRUE(i_dir.isValid()); }
    // Only joins the names and creates nothing, so it also serves for paths that are meant to be
    // missing.
    QString path(const QString& name) const { return i_dir.filePath(name); }
    QTemporaryDir i_dir;
};

// Counts the calls of a folder watch; stops when told to.
class CountingObserver final : public cmn::IfNativeObserver
{
public:
    void notifyStart() override { ++starts; }
    void notifyStop(bool) override { ++stops; }
    bool queryStop() override { return stop.load(); }
    void update() override
    {
        // Counted before the listing, so if the listing itself were taken for a change, it would
        // show as a further count.
        ++updates;
        // A pass lists the folder it watches.
        if (!listed.isEmpty())
            QDir(listed).entryList();
    }
    // Atomic because folderWatching() calls the observer on a watcher thread while the test thread
    // reads the counters and sets stop.
    std::atomic<int> starts{0}, stops{0}, updates{0};
    std::atomic<bool> stop{false};
    // Not atomic: set it before the watcher thread starts and leave it alone while the watch runs.
    QString listed;
};

// Polls about every 10 ms, so the default of 5000 gives 500 tries. The time spent in cond comes on
// top, which makes ms a lower bound for giving up.
bool waitFor(const std::function<bool()>& cond, int ms = 5000)
{
    for (int i = 0; i < ms / 10; ++i) {
        if (cond())
            return true;
        QThread::msleep(10);
    }
    // One last look after the final sleep; with ms below 10 it is the only one.
    return cond();
}

} // namespace

TEST_F(StandInTest, RegistryKeepsTreeWithCaseFreeNames)
{
    RegistryAccess::setStoreFile(path("reg.json"));
    RegistryAccess& reg = registry();
    const QString key = "Software\\Zorvik\\VuzadIziriRIZ";
    // Null stands for "no such value", as opposed to a value that is there and empty.
    EXPECT_TRUE(reg.getSzEntry(HKLM, key, "InstallDir").isNull());
    EXPECT_FALSE(reg.isExistKey(HKLM, key));
    EXPECT_EQ(reg.setSzEntry(HKLM, key, "InstallDir", "/opt/tovra"), 0);
    EXPECT_EQ(reg.setSzEntry(HKLM, key, "Version", ""), 0);
    EXPECT_EQ(reg.setDwordEntry(HKLM, key + "\\Port", "DMA", 3), 0);

    // Differs from the written key in case and by a trailing backslash, and the value name differs
    // in case; all of it must lead to the same entry.
    EXPECT_EQ(reg.getSzEntry(HKLM, "SOFTWARE\\Zorvik\\VuzadIziriRIZ\\", "installdir"), "/opt/tovra");
    EXPECT_EQ(reg.getSzEntry(HKLM, key, "Version"), QString(""));
    // QString compares null and empty as equal, so the line above would also pass for a missing
    // value. This check tells the two apart.
    EXPECT_FALSE(reg.getSzEntry(HKLM, key, "Version").isNull());
    EXPECT_EQ(reg.getDwordEntry(HKLM, key + "\\port", "dma"), 3);
    EXPECT_EQ(reg.getDwordEntry(HKLM, key, "InstallDir"), 0);                  // not a number
    // The constant does not fit a signed int, hence the cast. The hive is part of the address: the
    // same key path under another one finds nothing.
    EXPECT_TRUE(reg.getSzEntry(static_cast<int>(0x80000001u), key, "InstallDir").isNull()); // other hive

    EXPECT_EQ(reg.delEntry(HKLM, key, "Version"), 0);
    EXPECT_FALSE(reg.isExistEntry(HKLM, key, "Version"));
    // Deleting what is already gone is an error, not a silent success.
    EXPECT_NE(reg.delEntry(HKLM, key, "Version"), 0);
    // Removes the subkey only; its parent has to survive, as checked two lines on.
    EXPECT_EQ(reg.delKey(HKLM, key + "\\Port"), 0);
    EXPECT_FALSE(reg.isExistKey(HKLM, key + "\\Port"));
    EXPECT_TRUE(reg.isExistKey(HKLM, key));
    EXPECT_NE(reg.delKey(HKLM, "Software\\Missing"), 0);
}

// Reads the registry of another process (see below).
TEST(RegistryChild, DISABLED_PrintsInstallDir)
{
    // The DISABLED_ prefix keeps this out of an ordinary run; the next test starts it on purpose
    // in a child process. It sets no store file, so the store has to come from the environment it
    // is given.
    RegistryAccess& reg = registry();
    // The INSTALL= mark lets the parent find the value among the lines gtest prints to the same
    // stream.
    std::printf("INSTALL=%s\n", qPrintable(reg.getSzEntry(HKLM, "SOFTWARE\\Zorvik\\VuzadIziriRIZ\\", "InstallDir")));
    std::fflush(stdout);
}

TEST_F(StandInTest, RegistrySurvivesRestartOfTheProcess)
{
    RegistryAccess::setStoreFile(path("persist.json"));
    ASSERT_EQ(registry().setSzEntry(HKLM, "Software\\Zorvik\\VuzadIziriRIZ", "InstallDir", "/srv/inst"), 0);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The only link between the two processes: the child finds the value only if the parent's
    // write has really reached this file.
    env.insert("TOVRA_REGISTRY_FILE", path("persist.json"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=RegistryChild.DISABLED_PrintsInstallDir"});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_TRUE(QString::fromLocal8Bit(child.readAllStandardOutput()).contains("INSTALL=/srv/inst"));
}

TEST_F(StandInTest, CountsProcessesByImageName)
{
    // A copy under a name of its own keeps other sleep processes on the machine out of the count.
    const QString probe = path("zvkprobe_count");
    ASSERT_TRUE(QFile::copy("/bin/sleep", probe));
    QFile::setPermissions(probe, QFile::permissions(probe) | QFileDevice::ExeOwner);
    rip::NativeProcess& proc = rip::NativeProcess::getInstance();
    // Starting from 0 shows that the 2 below comes from the processes started here.
    EXPECT_EQ(proc.getProcessCount("zvkprobe_count.exe"), 0);

    QProcess a, b;
    a.start(probe, {"30"});
    b.start(probe, {"30"});
    ASSERT_TRUE(a.waitForStarted() && b.waitForStarted());
    // The case differs and the .EXE suffix has no counterpart in the file name zvkprobe_count;
    // both are ignored in the comparison.
    EXPECT_TRUE(waitFor([&] { return proc.getProcessCount("ZvkProbe_Count.EXE") == 2; }));
    EXPECT_EQ(proc.getProcessCount("zvkprobe_count"), 2);
    // The beginning of a name is not enough, the whole image name has to match.
    EXPECT_EQ(proc.getProcessCount("zvkprobe"), 0);
    a.kill();
    b.kill();
    // Collects the ended child; until then a killed process stays in the process table as a
    // zombie.
    a.waitForFinished();
    b.waitForFinished();
    EXPECT_TRUE(waitFor([&] { return proc.getProcessCount("zvkprobe_count.exe") == 0; }));
}

TEST_F(StandInTest, ReportsMemoryAndCpu)
{
    rip::NativeProcess& proc = rip::NativeProcess::getInstance();
    cmn::INTEGER load;
    cmn::LONG tp, ap, tf, af, tv, av, ax;
    // The results come back through the arguments and mean something only when the status is 0, so
    // a failure ends the test here.
    ASSERT_EQ(proc.getMemoryStatus(load, tp, ap, tf, af, tv, av, ax), 0);
    EXPECT_GT(tp.longValue(), 0);
    EXPECT_GT(ap.longValue(), 0);
    EXPECT_LE(ap.longValue(), tp.longValue());
    // The page file is the swap space, which may be absent.
    EXPECT_GE(tf.longValue(), 0);
    EXPECT_LE(af.longValue(), tf.longValue());
    EXPECT_LE(av.longValue(), tv.longValue());
    EXPECT_GE(load.intValue(), 0);
    EXPECT_LE(load.intValue(), 100);
    // Asked twice, so that a first call and a repeated one are both held to the range 0 to 100.
    for (int i = 0; i < 2; ++i) {
        const int cpu = proc.getCpuUsage();
        EXPECT_GE(cpu, 0);
        EXPECT_LE(cpu, 100);
    }
}

TEST_F(StandInTest, CopyAndMoveKeepModificationTime)
{
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    const QString src = path("a.dat");
    ASSERT_TRUE(testsupport::writeFile(src, "payload"));
    // Far in the past and on a whole second: a copy stamped with the current time would stand out,
    // and a file system that keeps only seconds loses nothing.
    const QDateTime old = QDateTime::fromString("2020-02-03T04:05:06.000Z", Qt::ISODate);
    {
        // setFileTime() needs an open file. The block closes it before the copy, so no later close
        // can touch the source.
        QFile f(src);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(io.copyFile(src, path("b.dat"), true), 0);
    EXPECT_EQ(testsupport::readFile(path("b.dat")), QByteArray("payload"));
    EXPECT_EQ(QFileInfo(path("b.dat")).lastModified(), old);

    ASSERT_TRUE(testsupport::writeFile(path("c.dat"), "older content"));
    // A refused copy has to leave the target's content as it was, which the next line checks.
    EXPECT_NE(io.copyFile(src, path("c.dat"), false), 0); // no overwrite
    EXPECT_EQ(testsupport::readFile(path("c.dat")), QByteArray("older content"));
    EXPECT_EQ(io.copyFile(src, path("c.dat"), true), 0);
    EXPECT_EQ(testsupport::readFile(path("c.dat")), QByteArray("payload"));
    // A copy without a source must fail before it makes the target; no empty d.dat may be left.
    EXPECT_NE(io.copyFile(path("missing"), path("d.dat"), true), 0);
    EXPECT_FALSE(QFileInfo::exists(path("d.dat")));

    ASSERT_EQ(io.moveFile(path("b.dat"), path("moved.dat"), true), 0);
    EXPECT_FALSE(QFileInfo::exists(path("b.dat")));
    EXPECT_EQ(QFileInfo(path("moved.dat")).lastModified(), old);
    // The target exists and overwriting is off, so the move fails, and the source must still be in
    // its place.
    EXPECT_NE(io.moveFile(path("c.dat"), path("moved.dat"), false), 0);
    EXPECT_TRUE(QFileInfo::exists(path("c.dat")));
}

TEST_F(StandInTest, GivesDiskSpaceOfTheDrive)
{
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    const qint64 total = io.getDiskSpace(i_dir.path());
    const qint64 free = io.getDiskFreeSpace(i_dir.path());
    EXPECT_GT(total, 0);
    EXPECT_GT(free, 0);
    EXPECT_LE(free, total);
    // Compares the total and not the free space, since the free space can change between two
    // calls.
    EXPECT_EQ(io.getDiskSpace(path("not/yet/made")), total); // a folder still to be made: its drive
}

TEST_F(StandInTest, FolderWatchSeesDroppedFileAndEndsWhenAsked)
{
    const QString folder = path("hot");
    QDir().mkpath(folder);
    CountingObserver obs;
    // 99 is a mark for "not returned yet", so the 0 checked after the join can only come from
    // folderWatching().
    std::atomic<int> status{99};
    // folderWatching() keeps its thread until queryStop() answers true, so it runs beside the test
    // and is joined after stop is set.
    std::thread watcher([&] { status = rip::NativeFileIo::getInstance().folderWatching(folder, obs); });
    // The file may be dropped only once the watch is running; a file written earlier could go
    // unnoticed.
    ASSERT_TRUE(waitFor([&] { return obs.starts.load() == 1; }));
    testsupport::writeFile(folder + "/dropped.ps", "%!PS");
    EXPECT_TRUE(waitFor([&] { return obs.updates.load() > 0; }));
    obs.stop = true;
    watcher.join();
    EXPECT_EQ(status.load(), 0);
    EXPECT_EQ(obs.starts.load(), 1);
    EXPECT_EQ(obs.stops.load(), 1);

    // A pass that lists the folder is no change in it: an idle folder asks for no more passes
    // (each one looks through every process's open files).
    CountingObserver lister;
    // Set before the thread is started, as this field is not protected against a concurrent read.
    lister.listed = folder;
    std::thread listing([&] { rip::NativeFileIo::getInstance().folderWatching(folder, lister); });
    ASSERT_TRUE(waitFor([&] { return lister.starts.load() == 1; }));
    testsupport::writeFile(folder + "/second.ps", "%!PS");
    EXPECT_TRUE(waitFor([&] { return lister.updates.load() > 0; }));
    const int afterDrop = lister.updates.load();
    QThread::msleep(700); // over three times the watch's coalescing window
    EXPECT_EQ(lister.updates.load(), afterDrop);
    lister.stop = true;
    listing.join();

    CountingObserver missing;
    // Called on the test thread, since a missing folder makes it return with an error straight
    // away. The observer then gets notifyStop() without a notifyStart() before it, so a stop does
    // not prove that the watch ever ran.
    EXPECT_NE(rip::NativeFileIo::getInstance().folderWatching(path("no-such"), missing), 0);
    EXPECT_EQ(missing.starts.load(), 0);
    EXPECT_EQ(missing.stops.load(), 1);
}

TEST_F(StandInTest, KnowsFilesInUseSharesVersionsAndSystemFolder)
{
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    const QString file = path("open.dat");
    ASSERT_TRUE(testsupport::writeFile(file, "x"));
    EXPECT_FALSE(io.isUsing(nullptr, file));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // An open by this very process counts as use, not only one by others.
        EXPECT_TRUE(io.isUsing(nullptr, file));
    }
    EXPECT_FALSE(io.isUsing(nullptr, file));
    // One look for a whole folder: the files open directly in it, nothing below it.
    {
        ASSERT_TRUE(QDir().mkpath(path("sub")));
        ASSERT_TRUE(testsupport::writeFile(path("closed.dat"), "x"));
        ASSERT_TRUE(testsupport::writeFile(path("sub/deep.dat"), "x"));
        QFile a(file);
        QFile deep(path("sub/deep.dat"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(deep.open(QIODevice::ReadOnly));
        QStringList names;
        ASSERT_EQ(io.listUsing(nullptr, i_dir.path(), names), 0);
        EXPECT_EQ(names, QStringList{"open.dat"});
        a.close();
        // The same list is passed again and comes back empty: listUsing() replaces what it held
        // rather than adding to it, and deep.dat, still open in the subfolder, stays out.
        ASSERT_EQ(io.listUsing(nullptr, i_dir.path(), names), 0);
        EXPECT_TRUE(names.isEmpty());
        EXPECT_NE(io.listUsing(nullptr, path("no-such"), names), 0);
    }
    // A file another process holds open is found as well, however the processes are shared out
    // for the look.
    {
        const QString held = path("held.dat");
        ASSERT_TRUE(testsupport::writeFile(held, "x"));
        QProcess holder;
        // sleep does not read its input, but having the file as standard input keeps it open for
        // as long as that process lives.
        holder.setStandardInputFile(held);
        holder.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        ASSERT_TRUE(holder.waitForStarted());
        EXPECT_TRUE(io.isUsing(nullptr, held));
        QStringList names;
        ASSERT_EQ(io.listUsing(nullptr, i_dir.path(), names), 0);
        EXPECT_EQ(names, QStringList{"held.dat"});
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        // The file counts as released only when the process is really gone, so the check below
        // waits for its end.
        holder.waitForFinished();
        EXPECT_FALSE(io.isUsing(nullptr, held));
    }

    rip::NativeFileIo::setShareFile(path("shares.json"));
    cmn::BOOLEAN shared;
    // An unknown share is a successful answer of false. The status is kept for a table that cannot
    // be read, as the test of damaged tables shows.
    ASSERT_EQ(io.isSharing(nullptr, "HotA", shared), 0);
    EXPECT_FALSE(shared.booleanValue());
    EXPECT_EQ(io.addShareFolder(nullptr, i_dir.path(), "HotA", "hot folder"), 0);
    ASSERT_EQ(io.isSharing(nullptr, "hota", shared), 0);
    EXPECT_TRUE(shared.booleanValue());
    // A folder that does not exist cannot be shared, even under a free name.
    EXPECT_NE(io.addShareFolder(nullptr, path("missing"), "HotB", ""), 0);
    EXPECT_EQ(io.removeShareFolder(nullptr, "HotA"), 0);
    EXPECT_NE(io.removeShareFolder(nullptr, "HotA"), 0);

    cmn::INTEGER v1, v2, v3, v4;
    ASSERT_TRUE(testsupport::writeFile(path("mod.bin"), "x"));
    ASSERT_TRUE(testsupport::writeFile(path("mod.bin.version"), "1.32.0.7\n"));
    ASSERT_EQ(io.getVersionInfo(path("mod.bin"), v1, v2, v3, v4), 0);
    EXPECT_EQ(QList<int>({v1.intValue(), v2.intValue(), v3.intValue(), v4.intValue()}), QList<int>({1, 32, 0, 7}));
    cmn::INTEGER m;
    // One object serves for all four results, because on failure none of them may be set: the
    // check below wants it still without a value.
    EXPECT_NE(io.getVersionInfo(path("missing.bin"), m, m, m, m), 0);
    EXPECT_TRUE(m.getInteger() == nullptr);

    rip::NativeFileIo::setWindowsDir(path("Windows"));
    EXPECT_EQ(io.getWindowsDir(), QDir::cleanPath(path("Windows")));
}

TEST_F(StandInTest, IniFileKeepsSectionsAndIgnoresCase)
{
    rip::IniAccess::setIniFile(path("win.ini"));
    // The heading is spelled [KivRip] while the calls below ask for kivrip and KIVRIP, so both
    // section and key lookups are tried without regard to case.
    ASSERT_TRUE(testsupport::writeFile(path("win.ini"), "[windows]\r\nload=\r\n[KivRip]\r\nOther=1\r\n"));
    rip::IniAccess& ini = rip::IniAccess::getInstance();
    // The default is handed back for a missing entry, so a null default makes "missing"
    // recognizable.
    EXPECT_TRUE(ini.getWinIniString("kivrip", "Location", QString()).isNull());
    EXPECT_EQ(ini.getWinIniString("kivrip", "Location", "dflt"), "dflt");
    EXPECT_EQ(ini.setWinIniString("kivrip", "Location", "/opt/tovra/Bin"), 0);
    EXPECT_EQ(ini.getWinIniString("KIVRIP", "location", QString()), "/opt/tovra/Bin");
    // Has to replace the existing Location entry; an added second entry could leave the old value
    // to be found first.
    EXPECT_EQ(ini.setWinIniString("kivrip", "LOCATION", "/new"), 0);
    EXPECT_EQ(ini.getWinIniString("kivrip", "Location", QString()), "/new");
    EXPECT_EQ(ini.getWinIniString("kivrip", "Other", QString()), "1");
    EXPECT_EQ(ini.getWinIniString("windows", "load", QString()), QString(""));
    // This count respects case, so it shows both that the heading kept its spelling and that it
    // was not written a second time.
    EXPECT_EQ(QString::fromUtf8(testsupport::readFile(path("win.ini"))).count("[KivRip]"), 1);
}

TEST_F(StandInTest, ServicesStartAndStopAsTheTableSays)
{
    ASSERT_TRUE(testsupport::writeFile(path("services.json"),
                                       R"({"Spooler": {"displayName": "Print Spooler", "running": false, "startFailures": 2}})"));
    rip::ScmAccess::setServiceFile(path("services.json"));
    rip::ScmAccess& scm = rip::ScmAccess::getInstance();
    cmn::BOOLEAN exists;
    ASSERT_EQ(scm.isExistService(nullptr, "Spooler", exists), 0);
    EXPECT_TRUE(exists.booleanValue());
    ASSERT_EQ(scm.isExistService(nullptr, "RIPService", exists), 0);
    EXPECT_FALSE(exists.booleanValue());
    EXPECT_EQ(scm.getServiceDisplayName("Spooler"), "Print Spooler");

    // startFailures is 2, so the first and second start fail and the third succeeds. The count has
    // to be remembered from call to call.
    EXPECT_NE(scm.startService(nullptr, "Spooler", 500, 1000), 0);
    EXPECT_NE(scm.startService(nullptr, "Spooler", 500, 1000), 0);
    EXPECT_EQ(scm.startService(nullptr, "Spooler", 500, 1000), 0);
    // The new state is written back to the table file, not just held in memory.
    EXPECT_TRUE(QString::fromUtf8(testsupport::readFile(path("services.json"))).contains("\"running\": true"));
    EXPECT_EQ(scm.stopService(nullptr, "Spooler", 500, 1000), 0);
    EXPECT_NE(scm.startService(nullptr, "RIPService", 500, 1000), 0);
}

namespace {
// Does nothing on a notification, returns empty paths and does not ask for a cancel, for calls
// that need a callback but whose reports do not matter to the test.
class NullCallback final : public platform::IfNativeCallback
{
public:
    QString querySourcePath() override { return {}; }
    QString queryJobDir() override { return {}; }
    QString queryJobWorkDir() override { return {}; }
    bool queryCancel() override { return false; }
    bool notifyProgress(int, int, int) override { return false; }
    void notifyPhaseChanged(int) override {}
    void notifyPageChanged(int) override {}
    void notifyPercent(int) override {}
    void notifyLog(int, const QString&, const QString&, int) override {}
    void notifyError(int, int, const QString&, const QString&, int) override {}
};
} // namespace

TEST_F(StandInTest, AccountRightsFollowTheInstallationFolder)
{
    // The factory is looked up by name at run time and comes back untyped, so the compiler cannot
    // check the cast: ZvkScuCtrl3Factory must match the signature of the exported function.
    auto factory = reinterpret_cast<platform::ZvkScuCtrl3Factory>(
        cmn::NativeLibraryLoader::resolve("ZvkScuCtrl3", platform::ZVKSCUCTRL3_FACTORY, nullptr));
    ASSERT_NE(factory, nullptr);
    platform::ZvkScuCtrl3* scu = factory();
    NullCallback cb;
    EXPECT_TRUE(scu->checkImpersonateAccount(cb, i_dir.path()));
    EXPECT_TRUE(scu->checkImpersonateUser(cb, i_dir.path()));
    EXPECT_FALSE(scu->checkImpersonateAccount(cb, path("missing")));
    EXPECT_FALSE(scu->checkImpersonateUser(cb, QString()));
    // Hidden files are asked for explicitly because QDir leaves them out by default, and a
    // leftover could be one.
    EXPECT_TRUE(QDir(i_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe is gone
}

namespace {

// The warnings the bindings show (to the main window's guidance line) while it lives.
class ShownWarnings
{
public:
    ShownWarnings()
    {
        // The sink keeps this object's address, so the object must stay in place while it is
        // installed. Messages of other kinds are accepted too but not stored.
        rip::AbRipNativeParent::setMainWindowSink([this](rip::AbRipNativeParent::ShowKind kind, const QString& text) {
            QMutexLocker lock(&i_lock);
            if (kind == rip::AbRipNativeParent::ShowKind::Warning)
                i_texts.append(text);
            return true;
        });
    }
    // Takes the sink out before the members go; a later warning would otherwise call into a
    // destroyed object.
    ~ShownWarnings() { rip::AbRipNativeParent::setMainWindowSink({}); }

    // Whether a warning shows the library error (its identifier, and the text when one is given).
    bool has(int errorId, const QString& text = QString()) const
    {
        // The id is searched as eight hex digits: 0x102 becomes "( 0x00000102 )". The cast to
        // unsigned keeps ids with the top bit set in the same form.
        const QString id = QStringLiteral("( 0x%1 )").arg(static_cast<quint32>(errorId), 8, 16, QLatin1Char('0'));
        QMutexLocker lock(&i_lock);
        for (const QString& t : i_texts)
            if (t.contains(id) && (text.isNull() || t.contains(text)))
                return true;
        return false;
    }
    // Called between steps, so that a following has() can be satisfied only by a new warning.
    void clear()
    {
        QMutexLocker lock(&i_lock);
        i_texts.clear();
    }

private:
    mutable QMutex i_lock;
    QStringList i_texts;
};

// Ways a store file gets damaged; each returns the damaged bytes.
struct Damage
{
    const char* what;
    std::function<QByteArray(const QString& file)> apply;
};

// The first three leave text that is not valid JSON: cut in half, the first quote turned into a
// closing brace, or nothing at all. The last one parses well but is an array, so a check for parse
// errors alone would let it through.
const Damage c_damages[] = {
    {"truncated", [](const QString& f) { const QByteArray b = testsupport::readFile(f).left(testsupport::readFile(f).size() / 2); testsupport::writeFile(f, b); return b; }},
    {"one byte changed", [](const QString& f) { QByteArray b = testsupport::readFile(f); b[b.indexOf('"')] = '}'; testsupport::writeFile(f, b); return b; }},
    {"empty", [](const QString& f) { testsupport::writeFile(f, QByteArray()); return QByteArray(""); }},
    {"not an object", [](const QString& f) { const QByteArray b("[\"80000002\"]\n"); testsupport::writeFile(f, b); return b; }},
};

} // namespace

// A store that cannot be read says so, and a write never replaces it: it is kept aside with
// everything in it, reported, and only then a new store is begun.
TEST_F(StandInTest, DamagedRegistryIsReportedAndKeptAsideBeforeANewOne)
{
    RegistryAccess& reg = registry();
    const QString key = QStringLiteral("Software\\Zorvik\\VuzadIziriRIZ");
    int n = 0;
    for (const Damage& d : c_damages) {
        // A store name for each kind of damage, reg0.json to reg3.json, keeps the copies set aside
        // in one round from being found in the next.
        const QString store = path(QStringLiteral("reg%1.json").arg(n++));
        RegistryAccess::setStoreFile(store);
        ASSERT_EQ(reg.setSzEntry(HKLM, key, "InstallDir", "/opt/tovra"), 0);
        ASSERT_EQ(reg.setDwordEntry(HKLM, key, "Count", 7), 0);
        // The file is changed behind the binding's back after two good writes, so the reads below
        // succeed in noticing it only if the store is read again from disk.
        const QByteArray damaged = d.apply(store);
        ShownWarnings shown;

        EXPECT_TRUE(reg.getSzEntry(HKLM, key, "InstallDir").isNull()) << d.what;
        EXPECT_TRUE(shown.has(platform::zvkOwnId(0x102), store)) << d.what;
        // Cleared so that the next check proves the second read reports the damage as well, not
        // just the first.
        shown.clear();
        EXPECT_FALSE(reg.isExistKey(HKLM, key)) << d.what;
        EXPECT_TRUE(shown.has(platform::zvkOwnId(0x102))) << d.what;

        EXPECT_EQ(reg.setSzEntry(HKLM, key, "Version", "2.0"), 0) << d.what;
        const QString kept = store + QStringLiteral(".damaged");
        EXPECT_TRUE(shown.has(platform::zvkOwnId(0x103), kept)) << d.what;
        // The copy must match byte for byte, since it is the only place where the old entries can
        // still be recovered from.
        EXPECT_EQ(testsupport::readFile(kept), damaged) << d.what;
        EXPECT_EQ(reg.getSzEntry(HKLM, key, "Version"), "2.0") << d.what;   // the new store
        // Nothing is salvaged into the new store: the old InstallDir is found only in the copy.
        EXPECT_TRUE(reg.getSzEntry(HKLM, key, "InstallDir").isNull()) << d.what;

        // Damaged once more: the name already taken, the next copy gets a time stamp.
        testsupport::writeFile(store, "{");
        shown.clear();
        EXPECT_EQ(reg.setDwordEntry(HKLM, key, "Count", 8), 0) << d.what;
        // The underscore in the pattern excludes the plain .damaged copy from the first round, so
        // exactly one match means exactly one newly stamped copy.
        const QStringList copies = QDir(i_dir.path()).entryList({QFileInfo(store).fileName() + ".damaged_*"});
        ASSERT_EQ(copies.size(), 1) << d.what;
        EXPECT_EQ(testsupport::readFile(i_dir.filePath(copies.at(0))), QByteArray("{")) << d.what;
        EXPECT_TRUE(shown.has(platform::zvkOwnId(0x103), copies.at(0))) << d.what;
    }
}

TEST_F(StandInTest, DamagedServiceAndShareTablesAreNotEmptyTables)
{
    ASSERT_TRUE(testsupport::writeFile(path("services.json"), R"({"Spooler": {"displayName": "Print Spooler", "runn)"));
    rip::ScmAccess::setServiceFile(path("services.json"));
    rip::NativeFileIo::setShareFile(path("shares.json"));
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    ASSERT_EQ(io.addShareFolder(nullptr, i_dir.path(), "HotA", "hot folder"), 0);
    ASSERT_TRUE(testsupport::writeFile(path("shares.json"), testsupport::readFile(path("shares.json")).left(20)));
    ShownWarnings shown;

    cmn::BOOLEAN exists;
    // Answering "does not exist" with status 0 would hide the damage, so the question itself has
    // to fail.
    EXPECT_NE(rip::ScmAccess::getInstance().isExistService(nullptr, "Spooler", exists), 0);
    EXPECT_TRUE(shown.has(platform::zvkOwnId(0x504), path("services.json")));
    EXPECT_TRUE(rip::ScmAccess::getInstance().getServiceDisplayName("Spooler").isNull());
    // The start fails, yet the attempt already sets the damaged table aside and reports the name
    // of the copy.
    EXPECT_NE(rip::ScmAccess::getInstance().startService(nullptr, "Spooler", 500, 1000), 0);
    EXPECT_TRUE(shown.has(platform::zvkOwnId(0x505), path("services.json.damaged")));

    cmn::BOOLEAN shared;
    EXPECT_NE(io.isSharing(nullptr, "HotA", shared), 0);
    EXPECT_TRUE(shown.has(platform::zvkErrnoId(0x307), path("shares.json")));
    // Unlike the query above, adding succeeds: the damaged table is moved aside first and the new
    // share goes into a fresh one.
    EXPECT_EQ(io.addShareFolder(nullptr, i_dir.path(), "HotB", ""), 0);
    EXPECT_TRUE(shown.has(platform::zvkErrnoId(0x308), path("shares.json.damaged")));
    EXPECT_TRUE(QFileInfo::exists(path("shares.json.damaged")));
}

namespace {

// Runs the calling thread's file accesses as another user: the file-system user id, whose
// change away from root also drops root's file capabilities for this thread alone, so a file
// whose permissions are removed really cannot be opened even when the tests run as root. The
// stand-ins work on the calling thread, so they meet the same refusal.
class FileSystemUser
{
public:
    explicit FileSystemUser(uid_t uid)
    {
        // Already that user: nothing is switched, i_bChanged stays false and the destructor has
        // nothing to undo.
        if (uid == ::geteuid())
            return;
        ::setfsuid(uid);
        // setfsuid() returns the previous id whether it succeeded or not. A second call with -1,
        // which is no valid id and changes nothing, therefore tells which id is now in force.
        i_bChanged = ::setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(uid);
    }
    ~FileSystemUser()
    {
        // The effective user id was not touched by the switch, so it still names the user to go
        // back to.
        if (i_bChanged)
            ::setfsuid(::geteuid());
    }
    // A copy would switch the user back when it is destroyed, while the original is still meant to
    // be in force.
    FileSystemUser(const FileSystemUser&) = delete;
    FileSystemUser& operator=(const FileSystemUser&) = delete;

private:
    bool i_bChanged = false;
};

// A store the stand-in under test keeps: how to point it at a file, write a value, read it
// back, and the errors it reports for a file it cannot read or write.
struct UnreadableStore
{
    const char* what;
    std::function<void(const QString& file)> use;
    std::function<bool()> prepare;   // writes "/opt/tovra" as the value read below
    std::function<bool()> write;   // true when the write reported success
    std::function<QString()> read;
    int readErrorId;
    int writeErrorId;
};

// Ways a file that is whole becomes one the process cannot open or read; false when this
// machine cannot deny it (then the row is skipped and says why).
struct Denial
{
    const char* what;
    std::function<void(const QString& file)> apply;
    // True when the file stays the same regular file and only its mode changes, so mode and
    // content can be compared afterwards. False when something else takes its place.
    bool byPermissions;
};

} // namespace

// A store the process cannot open or read is not damaged: reads report it and find nothing,
// a write fails with its error, and the file stays exactly as it was (no copy kept aside, no
// new store begun, its permissions untouched).
TEST_F(StandInTest, UnreadableStoresAreNeitherWipedNorWritten)
{
    const QString key = QStringLiteral("Software\\Zorvik\\VuzadIziriRIZ");
    // The registry reports refused reads and writes under different ids, the ini file uses one id
    // for both.
    const UnreadableStore stores[] = {
        {"registry", [](const QString& f) { RegistryAccess::setStoreFile(f); },
         [&] { return registry().setSzEntry(HKLM, key, "InstallDir", "/opt/tovra") == 0; },
         [&] { return registry().setSzEntry(HKLM, key, "Version", "2.0") == 0; },
         [&] { return registry().getSzEntry(HKLM, key, "InstallDir"); },
         platform::zvkOwnId(0x102), platform::zvkOwnId(0x101)},
        {"ini file", [](const QString& f) { rip::IniAccess::setIniFile(f); },
         [] { return rip::IniAccess::getInstance().setWinIniString("kivrip", "InstallDir", "/opt/tovra") == 0; },
         [] { return rip::IniAccess::getInstance().setWinIniString("kivrip", "Version", "2.0") == 0; },
         [] { return rip::IniAccess::getInstance().getWinIniString("kivrip", "InstallDir", QString()); },
         platform::zvkErrnoId(0x403), platform::zvkErrnoId(0x403)},
    };
    // Mode 0200 still allows writing, so a store that wrote without reading first would succeed
    // and lose its old values. A pipe without a writer would block an ordinary open for reading,
    // and a folder cannot be read as a file; neither may hang the call or be replaced.
    const Denial denials[] = {
        {"permissions removed", [](const QString& f) { ::chmod(QFile::encodeName(f).constData(), 0200); }, true},
        {"a pipe", [](const QString& f) { QFile::remove(f); ::mkfifo(QFile::encodeName(f).constData(), 0600); }, false},
        {"a folder", [](const QString& f) { QFile::remove(f); QDir().mkpath(f); }, false},
    };
    // As root the files belong to an unprivileged user, who works in a folder of its own.
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    // QTemporaryDir makes its folder accessible to the owner alone; the other user has to pass
    // through it to reach the folder of the row.
    ASSERT_EQ(::chmod(QFile::encodeName(i_dir.path()).constData(), 0755), 0);
    int n = 0;
    for (const UnreadableStore& store : stores) {
        for (const Denial& denial : denials) {
            // Two stores by three denials give user0 to user5, so files left by one row cannot
            // disturb the listing of another.
            const QString folder = path(QStringLiteral("user%1").arg(n++));
            ASSERT_TRUE(QDir().mkpath(folder));
            // The group is left as it is by -1. Without root the owner is already the right one
            // and the call changes nothing.
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user, static_cast<gid_t>(-1)), 0);
            const QString file = folder + QStringLiteral("/store");
            const QString row = QStringLiteral("%1, %2").arg(QLatin1String(store.what), QLatin1String(denial.what));
            store.use(file);
            QByteArray before;
            QStringList namesBefore;
            {
                // Preparing the store belongs inside this block too, so that the file is created
                // by the user who is then refused access to it.
                FileSystemUser as(user);
                ASSERT_TRUE(store.prepare()) << qPrintable(row);
                ASSERT_EQ(store.read(), "/opt/tovra") << qPrintable(row);
                before = testsupport::readFile(file);
                denial.apply(file);
                // Taken after the denial, so it includes what the preparation and the denial left
                // behind. QDir::System is needed for the pipe to be listed.
                namesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                if (denial.byPermissions) {
                    // Tries the denial out first: where the open succeeds regardless, the checks
                    // below would say nothing about the store. O_NONBLOCK keeps the probe from
                    // waiting.
                    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ::close(fd);
                        std::cout << "[ SKIPPED  ] " << qPrintable(row)
                                  << ": this machine lets the process open a file without read permission\n";
                        // Leaves the block early; the destructor of the FileSystemUser restores
                        // the user on this way out as well.
                        continue;
                    }
                    // Makes sure the refusal is about permissions and not, say, about a missing
                    // file.
                    ASSERT_EQ(errno, EACCES) << qPrintable(row);
                }
                ShownWarnings shown;
                EXPECT_TRUE(store.read().isNull()) << qPrintable(row);
                EXPECT_TRUE(shown.has(store.readErrorId, file)) << qPrintable(row);
                shown.clear();
                EXPECT_FALSE(store.write()) << qPrintable(row);
                EXPECT_TRUE(shown.has(store.writeErrorId, file)) << qPrintable(row);
            }
            struct stat st {};
            ::stat(QFile::encodeName(file).constData(), &st);
            // Equal listings rule out a copy set aside as well as a temporary file left over from
            // the failed write.
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      namesBefore) << qPrintable(row);
            if (denial.byPermissions) {
                // A file rewritten or replaced by a new one would most likely show another mode
                // than the 0200 set above.
                EXPECT_EQ(st.st_mode & 07777, 0200u) << qPrintable(row);
                EXPECT_EQ(testsupport::readFile(file), before) << qPrintable(row);
            } else {
                EXPECT_FALSE(S_ISREG(st.st_mode)) << qPrintable(row);   // still the folder or the pipe
                EXPECT_TRUE(S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode)) << qPrintable(row);
            }
        }
    }
}

TEST_F(StandInTest, IniRefusesWhatWouldChangeTheFilesLines)
{
    rip::IniAccess::setIniFile(path("refuse.ini"));
    rip::IniAccess& ini = rip::IniAccess::getInstance();
    ASSERT_EQ(ini.setWinIniString("kivrip", "Location", "/opt/tovra/Bin"), 0);
    const QByteArray before = testsupport::readFile(path("refuse.ini"));
    ShownWarnings shown;
    struct Row { const char* section; const char* key; const char* value; };
    // Rows that would change how the file splits into lines and entries: a line break in a value,
    // key or section starts a line of its own, "=" in a key moves the place where the value
    // begins, brackets in a key resemble a heading, and an empty key names nothing.
    const Row refused[] = {
        {"kivrip", "Location", "x\r\n[windows]\r\nload=evil.exe"},
        {"kivrip", "Location", "x\ny"},
        {"kivrip", "a=b", "1"},
        {"kivrip", "[windows]", "1"},
        {"kivrip", "a]", "1"},
        {"kivrip", "a\nb", "1"},
        {"kivrip", "", "1"},
        {"kiv]\r\n[rip", "Location", "1"},
    };
    for (const Row& r : refused) {
        EXPECT_NE(ini.setWinIniString(r.section, r.key, r.value), 0) << r.key << " " << r.value;
        // Compared as bytes, so even a refused call that only rewrote line ends or spacing would
        // be noticed.
        EXPECT_EQ(testsupport::readFile(path("refuse.ini")), before) << r.key;
    }
    EXPECT_TRUE(shown.has(platform::zvkOwnId(0x402)));
    // The first row tried to bring in a [windows] section through a value; none may be found.
    EXPECT_TRUE(ini.getWinIniString("windows", "load", QString()).isNull());

    // What a line holds as it is: "=" and blanks inside a value, blanks inside a key.
    EXPECT_EQ(ini.setWinIniString("kivrip", "Option Set", "a=b c"), 0);
    // Only the first "=" divides key from value, so "a=b c" comes back whole under the key "Option
    // Set".
    EXPECT_EQ(ini.getWinIniString("kivrip", "Option Set", QString()), "a=b c");
}

// Writes many values or copies onto one file from a child process (see the tests below).
TEST(StandInChild, DISABLED_WritesIniValues)
{
    rip::IniAccess& ini = rip::IniAccess::getInstance();
    // Tells the writers apart: with prefix a the keys are a0 to a299. The ini file itself is named
    // by the environment too.
    const QString prefix = qEnvironmentVariable("ZVK_TEST_PREFIX");
    int failed = 0;
    // The count of 300 is repeated in the test that reads the values back; change both together.
    for (int i = 0; i < 300; ++i)
        failed += ini.setWinIniString("values", prefix + QString::number(i), QString::number(i)) != 0;
    // Failed calls do not fail this child test. They reach the parent only through this line,
    // which childFailures() looks for.
    std::printf("FAILED=%d\n", failed);
    std::fflush(stdout);
}

TEST(StandInChild, DISABLED_CopiesOntoOneFile)
{
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    const QString src = qEnvironmentVariable("ZVK_TEST_SRC");
    const QString dst = qEnvironmentVariable("ZVK_TEST_DST");
    int failed = 0;
    // Many copies in a row make it likely that the other child and the reading parent meet one in
    // progress.
    for (int i = 0; i < 200; ++i)
        failed += io.copyFile(src, dst, true) != 0;
    std::printf("FAILED=%d\n", failed);
    std::fflush(stdout);
}

namespace {

// Starts this test program as a child running one of the StandInChild tests.
void startChild(QProcess& child, const char* test, const QMap<QString, QString>& env)
{
    // Starts from the parent's environment and adds to it, so the child still has the variables it
    // needs to run at all.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        e.insert(it.key(), it.value());
    child.setProcessEnvironment(e);
    // Returns without waiting, so that two children can work at the same time; childFailures()
    // waits for them.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=StandInChild.DISABLED_") + test});
}

// The number of failed calls a finished child reported, -1 when it did not finish.
int childFailures(QProcess& child)
{
    // The state is checked first because waitForFinished() also returns false for a process that
    // has already ended, which would look like a timeout.
    if (child.state() != QProcess::NotRunning && !child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1String("FAILED="));
    // Skips the seven characters of "FAILED=" and reads up to the line end, so "FAILED=12" gives
    // 12. Without the mark, as after a crash, the result is -1 and cannot pass for zero failures.
    return at < 0 ? -1 : out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).toInt();
}

} // namespace

TEST_F(StandInTest, IniKeepsEveryValueOfTwoProcessesWritingAtOnce)
{
    const QString file = path("shared.ini");
    QProcess a, b;
    // Different prefixes give 600 separate keys in one section. A missing one then means that one
    // process wrote back the file without the other's latest value.
    startChild(a, "WritesIniValues", {{"TOVRA_WININI_FILE", file}, {"ZVK_TEST_PREFIX", "a"}});
    startChild(b, "WritesIniValues", {{"TOVRA_WININI_FILE", file}, {"ZVK_TEST_PREFIX", "b"}});
    EXPECT_EQ(childFailures(a), 0);
    EXPECT_EQ(childFailures(b), 0);

    // Pointed at the file only after both children are done, so this process reads the final state
    // and takes no part in the writing.
    rip::IniAccess::setIniFile(file);
    rip::IniAccess& ini = rip::IniAccess::getInstance();
    int missing = 0;
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < 300; ++i)
            missing += ini.getWinIniString("values", prefix + QString::number(i), QString()) != QString::number(i);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(QDir(i_dir.path()).entryList({"*~"}, QDir::Files | QDir::Hidden).size(), 0);   // no file left beside
}

TEST_F(StandInTest, CopiesOntoOneFileFromTwoProcessesAreAlwaysWhole)
{
    // The two contents differ in length and in every byte, so a short file or a mixture matches
    // neither.
    const QByteArray first(64 * 1024, 'a');
    const QByteArray second(96 * 1024, 'b');
    ASSERT_TRUE(testsupport::writeFile(path("first.dat"), first));
    ASSERT_TRUE(testsupport::writeFile(path("second.dat"), second));
    const QString dst = path("target.dat");
    // The target is there from the start, so a read before the first copy also sees a whole file.
    ASSERT_TRUE(testsupport::writeFile(dst, first));
    QProcess a, b;
    startChild(a, "CopiesOntoOneFile", {{"ZVK_TEST_SRC", path("first.dat")}, {"ZVK_TEST_DST", dst}});
    startChild(b, "CopiesOntoOneFile", {{"ZVK_TEST_SRC", path("second.dat")}, {"ZVK_TEST_DST", dst}});
    int torn = 0;
    while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
        const QByteArray seen = testsupport::readFile(dst);
        // Adds 1 when the content equals neither source. A read that finds the target missing or
        // empty counts too, so a copy has to swap the file in one step.
        torn += seen != first && seen != second;
        // Besides pausing briefly, this lets QProcess notice the child's end; no event loop runs
        // here, and without it state() would stay the same and the loop would not finish.
        a.waitForFinished(1);
        b.waitForFinished(1);
    }
    EXPECT_EQ(childFailures(a), 0);
    EXPECT_EQ(childFailures(b), 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(QDir(i_dir.path()).entryList({"*~"}, QDir::Files | QDir::Hidden).size(), 0);
}
