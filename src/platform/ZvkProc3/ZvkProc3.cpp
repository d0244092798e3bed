// Process stand-in: figures of /proc.

#include "platform/include/ZvkProc3.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <sys/resource.h>

namespace {

using platform::IfNativeCallback;

constexpr int ERR_PROC = 0x201;   // /proc cannot be read

// The folder of the process figures: TOVRA_PROC_DIR when set (tests give a folder of sample
// files), else /proc.
QString procPath(const char* name)
{
    QString dir = qEnvironmentVariable("TOVRA_PROC_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral("/proc");
    return dir + QLatin1Char('/') + QLatin1String(name);
}

QByteArray readProcFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The image name compared: the last path part, lower case, without ".exe".
QString imageKey(QString name)
{
    name = name.trimmed();
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        name = name.mid(slash + 1);
    name = name.toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return name;
}

class Process final : public platform::ZvkProc3
{
public:
    void initialize() override {}
    void cleaning() override {}

    int getCpuUsage(IfNativeCallback& cb) override
    {
        const QByteArray stat = readProcFile(procPath("stat"));
        const QList<QByteArray> first = stat.left(stat.indexOf('\n')).simplified().split(' ');
        if (first.size() < 5 || first.at(0) != "cpu") {
            cb.notifyError(platform::zvkOwnId(ERR_PROC), 0, procPath("stat"), QStringLiteral(__FILE__), __LINE__);
            return 0;
        }
        quint64 total = 0;
        quint64 idle = 0;
        for (int i = 1; i < first.size(); ++i) {
            const quint64 v = first.at(i).toULongLong();
            total += v;
            if (i == 4 || i == 5) // idle, iowait
                idle += v;
        }
        QMutexLocker lock(&i_lock);
        const quint64 dt = total - i_nLastTotal;
        const quint64 di = idle - i_nLastIdle;
        i_nLastTotal = total;
        i_nLastIdle = idle;
        if (dt == 0)
            return 0;
        return static_cast<int>(((dt - qMin(di, dt)) * 100 + dt / 2) / dt);
    }

    int getMemoryStatus(IfNativeCallback& cb, platform::ZvkMemoryStatus& out) override
    {
        const QByteArray info = readProcFile(procPath("meminfo"));
        if (info.isEmpty()) {
            cb.notifyError(platform::zvkOwnId(ERR_PROC), 0, procPath("meminfo"), QStringLiteral(__FILE__), __LINE__);
            return platform::ZVK_FAILED;
        }
        auto kb = [&info](const char* name) -> qint64 {
            const QByteArray key = QByteArray(name) + ':';
            for (const QByteArray& line : info.split('\n')) {
                if (line.startsWith(key))
                    return line.mid(key.size()).simplified().split(' ').value(0).toLongLong() * 1024;
            }
            return 0;
        };
        out.totalPhys = kb("MemTotal");
        out.availPhys = kb("MemAvailable");
        // The page file of this system is its swap space.
        out.totalPageFile = kb("SwapTotal");
        out.availPageFile = kb("SwapFree");
        out.load = out.totalPhys > 0 ? static_cast<int>((out.totalPhys - out.availPhys) * 100 / out.totalPhys) : 0;

        qint64 vmSize = 0;
        for (const QByteArray& line : readProcFile(procPath("self/status")).split('\n')) {
            if (line.startsWith("VmSize:"))
                vmSize = line.mid(7).simplified().split(' ').value(0).toLongLong() * 1024;
        }
        qint64 space = qint64(1) << 47; // user address space of x86-64
        struct rlimit lim {};
        if (getrlimit(RLIMIT_AS, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY && static_cast<qint64>(lim.rlim_cur) < space)
            space = static_cast<qint64>(lim.rlim_cur);
        out.totalVirtual = space;
        out.availVirtual = qMax<qint64>(0, space - vmSize);
        out.availExtendedVirtual = 0;
        return platform::ZVK_SUCCESS;
    }

    int getProcessCount(IfNativeCallback&, const QString& imageName) override
    {
        const QString wanted = imageKey(imageName);
        if (wanted.isEmpty())
            return 0;
        int count = 0;
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& pid : pids) {
            bool isPid = false;
            pid.toInt(&isPid);
            if (!isPid)
                continue;
            const QString base = QStringLiteral("/proc/") + pid;
            // The program as started (argv[0]); kernel threads have none and use their name.
            const QByteArray cmd = readProcFile(base + QStringLiteral("/cmdline"));
            QString name = QString::fromLocal8Bit(cmd.left(cmd.indexOf('\0')));
            if (name.isEmpty())
                name = QString::fromLocal8Bit(readProcFile(base + QStringLiteral("/comm")));
            if (imageKey(name) == wanted)
                ++count;
        }
        return count;
    }

private:
    QMutex i_lock;
    quint64 i_nLastTotal = 0;
    quint64 i_nLastIdle = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkProc3* ZvkProc3_create()
{
    static Process instance;
    return &instance;
}
