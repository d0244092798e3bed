// Rasters on file systems whose mapped pages can fail: a FUSE mount (bindfs) takes the write()
// road and gives the raster of a local disk, and a fault of a mapped page is an error of the
// page, never the engine's end.

#include "EngineTestSupport.h"

#include "platform/engine/MappedFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace enginetest;
using platform::KivTicket;

namespace {

// A folder mounted through FUSE onto another with bindfs, run in the foreground as a child of
// the test and ended by its process id.
class FuseMount
{
public:
    FuseMount(const QString& source, const QString& point, const QStringList& options) : i_sPoint(point)
    {
        const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
        if (bindfs.isEmpty() || !QFileInfo(QStringLiteral("/dev/fuse")).exists()) {
            why = QStringLiteral("bindfs or /dev/fuse is missing");
            return;
        }
        QDir().mkpath(source);
        QDir().mkpath(point);
        i_proc.setProcessChannelMode(QProcess::MergedChannels);
        i_proc.start(bindfs, QStringList{QStringLiteral("-f")} + options + QStringList{source, point});
        if (!i_proc.waitForStarted(5000)) {
            why = QStringLiteral("bindfs did not start");
            return;
        }
        // Mounted once the mount table lists the point as a FUSE file system.
        const bool up = testsupport::eventually([&] { return listed() || i_proc.state() == QProcess::NotRunning; }, 10000);
        if (!up || !listed())
            why = QStringLiteral("bindfs did not mount: ") + QString::fromLocal8Bit(i_proc.readAll());
    }
    ~FuseMount()
    {
        if (i_proc.state() == QProcess::NotRunning)
            return;
        QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), i_sPoint});
        if (!i_proc.waitForFinished(5000)) {
            ::kill(pid_t(i_proc.processId()), SIGKILL);
            i_proc.waitForFinished(5000);
        }
    }
    bool mounted() const { return why.isEmpty(); }
    QString why;

private:
    bool listed() const
    {
        QFile f(QStringLiteral("/proc/self/mountinfo"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const qsizetype dash = fields.indexOf("-");
            if (fields.size() > 4 && dash > 0 && dash + 1 < fields.size() && fields.at(4) == QFile::encodeName(i_sPoint) &&
                fields.at(dash + 1).startsWith("fuse"))
                return true;
        }
        return false;
    }

    QString i_sPoint;
    QProcess i_proc;
};

class EngineMappedFileTest : public EngineTest
{
protected:
    // The job's input, work folder and raster in that folder; the RIP's status and raster.
    struct Rip
    {
        EngineResult result;
        QByteArray raster;
        bool rasterLeft = false;
    };
    Rip ripIn(const QString& dir, const Keys& keys)
    {
        QDir().mkpath(dir + QStringLiteral("/wrk"));
        const QString in = dir + QStringLiteral("/poster.ps");
        EXPECT_TRUE(testsupport::writeFile(in, page()));
        KivTicket t = ripTicket(in, 720, keys);
        t.set(QStringLiteral("JobDir"), dir);
        t.set(QStringLiteral("WorkDir"), dir + QStringLiteral("/wrk"));
        const QString out = dir + QStringLiteral("/Rip_001.bin");
        t.set(QStringLiteral("Output.1.Binary"), out);
        Rip r;
        r.result = run(t);
        r.rasterLeft = QFileInfo::exists(out);
        r.raster = testsupport::readFile(out);
        QFile::remove(out);
        return r;
    }
    // 2 x 1 inches of a blend, bars and a patch: 5.8 MB of raster at 720 dpi.
    static QByteArray page()
    {
        return postScript(144, 72, {QStringLiteral("<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 144 72] "
                                                   "/Function << /FunctionType 2 /Domain [0 1] /C0 [0.1 0 0.3 0] /C1 [0 0.6 0.1 0.2] "
                                                   "/N 1 >> >> shfill 0 0 0 1 setcmykcolor 10 10 30 20 rectfill "
                                                   "0 1 20 { 5 mul 50 add 0 moveto 0 72 rlineto stroke } for")});
    }
    static bool wentThroughWrite(const EngineResult& r)
    {
        for (const auto& l : r.lines) {
            if (l.kind == QLatin1String("LOG") && l.tail.contains(QLatin1String("does not map files safely")))
                return true;
        }
        return false;
    }
};

TEST_F(EngineMappedFileTest, AFuseMountTakesTheWriteRoadAndGivesTheRasterOfALocalDisk)
{
    struct Case {
        const char* name;
        QStringList options;
        Keys keys;
    };
    const QList<Case> cases = {
        {"bindfs", {}, {}},
        {"bindfs, turned", {}, {{"Rotate", "90"}}},
        {"bindfs with direct_io", {QStringLiteral("-o"), QStringLiteral("direct_io")}, {}},
        {"bindfs with direct_io, turned", {QStringLiteral("-o"), QStringLiteral("direct_io")}, {{"Rotate", "90"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rip local = ripIn(i_dir.filePath(QStringLiteral("local")), c.keys);
        ASSERT_EQ(local.result.status, 0) << local.result.dump().toStdString();
        ASSERT_FALSE(wentThroughWrite(local.result));
        FuseMount fuse(i_dir.filePath(QStringLiteral("fusesrc")), i_dir.filePath(QStringLiteral("fuse")), c.options);
        if (!fuse.mounted()) {
            GTEST_SKIP() << fuse.why.toStdString();
        }
        EXPECT_FALSE(platform::engine::mapsSafely(i_dir.filePath(QStringLiteral("fuse"))));
        const Rip mounted = ripIn(i_dir.filePath(QStringLiteral("fuse/job")), c.keys);
        ASSERT_EQ(mounted.result.status, 0) << mounted.result.dump().toStdString();
        EXPECT_TRUE(wentThroughWrite(mounted.result));
        EXPECT_TRUE(mounted.raster == local.raster);
    }
}

TEST_F(EngineMappedFileTest, AMappedPageThatFailsFailsThePageWithoutAHalfRaster)
{
    // The mapping forced onto the FUSE mount, whose pages can fail under it: the engine ends
    // with its result, a raster whole or none at all.
    FuseMount fuse(i_dir.filePath(QStringLiteral("fusesrc")), i_dir.filePath(QStringLiteral("fuse")), {});
    if (!fuse.mounted()) {
        GTEST_SKIP() << fuse.why.toStdString();
    }
    for (const Keys& keys : {Keys{}, Keys{{"Rotate", "90"}}}) {
        const Rip local = ripIn(i_dir.filePath(QStringLiteral("local")), keys);
        ASSERT_EQ(local.result.status, 0) << local.result.dump().toStdString();
        const ScopedEnv anywhere("TOVRA_KIV_MAP_ANYWHERE", "1");
        const Rip r = ripIn(i_dir.filePath(QStringLiteral("fuse/job")), keys);
        ASSERT_TRUE(r.result.status == 0 || r.result.status == -1) << r.result.dump().toStdString();
        if (r.result.status == 0) {
            EXPECT_TRUE(r.raster == local.raster);
            continue;
        }
        EXPECT_EQ(r.result.errorNumber(), 7) << r.result.dump().toStdString();
        EXPECT_TRUE(r.result.errorText().contains(QLatin1String("memory map"))) << r.result.errorText().toStdString();
        EXPECT_FALSE(r.rasterLeft);
    }
}

TEST(MappedFileTest, AFaultOfAGuardedMappingIsAnAnswerNotACrash)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("mapped")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 8192), 0);
    auto* map = static_cast<volatile quint8*>(::mmap(nullptr, 8192, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    ASSERT_NE(static_cast<void*>(const_cast<quint8*>(map)), MAP_FAILED);
    EXPECT_TRUE(platform::engine::guardMapped([&] { map[100] = 7; }));
    // The file cut under its mapping: its pages are gone, a store there faults.
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    int stores = 0;
    EXPECT_FALSE(platform::engine::guardMapped([&] {
        map[4096 + 100] = 7;
        ++stores;
    }));
    EXPECT_EQ(stores, 0);
    // The guard is ready for the next mapping.
    ASSERT_EQ(::ftruncate(fd, 8192), 0);
    EXPECT_TRUE(platform::engine::guardMapped([&] { map[4096] = 1; }));
    ::munmap(const_cast<quint8*>(map), 8192);
    ::close(fd);
    EXPECT_TRUE(platform::engine::mapsSafely(dir.path()));
}

} // namespace
