// Job archives against the standard tools: a job folder laid out as the backup stores it
// (Jobs/Org/Cl/<key>/...) is archived with the program's writer and extracted with its reader,
// and the same tree with `zip -6 -r -q` and `unzip -q`. Two jobs: one of a single large
// raster-like file (500 MB unless given in MB as the first argument) and one of 2,000 small
// files (the second argument). Prints the seconds of each step and the ratio program / tool
// (below 1: the program is faster) in one run.
//
//   bench_backup_restore [large MB] [small files]
#include "cmn/lang/LONG.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/io/ZipUtil.h"
#include "rip/prologue/ProgramServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qsizetype MB = 1 << 20;

// Raster-like bytes: long runs of equal values with noise, as RIP data and print files are.
QByteArray rasterLike(qsizetype size, quint32 seed)
{
    QByteArray b(size, '\0');
    QRandomGenerator gen(seed);
    char run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (i % 4096 == 0)
            run = char(gen.bounded(256));
        b[i] = (i % 61 == 0) ? char(gen.bounded(256)) : run;
    }
    return b;
}

bool writeLarge(const QString& path, qint64 megabytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (qint64 i = 0; i < megabytes; ++i) {
        if (f.write(rasterLike(MB, quint32(i))) != MB)
            return false;
    }
    return true;
}

bool writeSmall(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile f(QStringLiteral("%1/tile_%2.xml").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(rasterLike(2048 + (i % 7) * 512, quint32(i))) < 0)
            return false;
    }
    return true;
}

double run(const QString& program, const QStringList& args, const QString& folder)
{
    QElapsedTimer t;
    QProcess p;
    p.setWorkingDirectory(folder);
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e9;
}

struct Times
{
    double backup = -1;
    double restore = -1;
    double zip = -1;
    double unzip = -1;
    qint64 archive = 0;
    qint64 zipArchive = 0;
};

// The tree below root holds Jobs/...; both sides archive it relative to root.
Times measure(const QString& root, const QString& work)
{
    rip::IgnoreExceptionHandler& h = rip::IgnoreExceptionHandler::getInstance();
    Times t;
    QElapsedTimer timer;

    const QString ours = work + QStringLiteral("/ours.qnaj3");
    cmn::LONG added;
    timer.start();
    if (rip::ZipUtil::makeArchive(ours, root + QStringLiteral("/Jobs"), root, added, h))
        t.backup = double(timer.nsecsElapsed()) / 1e9;
    t.archive = QFileInfo(ours).size();

    timer.restart();
    if (rip::ZipUtil::extractArchive(ours, work + QStringLiteral("/ours"), {}, added.longValue(), nullptr, h))
        t.restore = double(timer.nsecsElapsed()) / 1e9;

    const QString theirs = work + QStringLiteral("/tool.zip");
    t.zip = run(QStringLiteral("zip"), {QStringLiteral("-6"), QStringLiteral("-r"), QStringLiteral("-q"), theirs,
                                        QStringLiteral("Jobs")},
                root);
    t.zipArchive = QFileInfo(theirs).size();
    QDir().mkpath(work + QStringLiteral("/tool"));
    t.unzip = run(QStringLiteral("unzip"), {QStringLiteral("-q"), theirs, QStringLiteral("-d"), work + QStringLiteral("/tool")},
                  root);
    return t;
}

void print(const char* name, const Times& t)
{
    const auto ratio = [](double a, double b) { return (a > 0 && b > 0) ? a / b : -1.0; };
    std::printf("%-22s backup %7.3f s  zip -6 %7.3f s  ratio %5.2f | restore %7.3f s  unzip %7.3f s  ratio %5.2f"
                " | archive %lld B, zip %lld B\n",
                name, t.backup, t.zip, ratio(t.backup, t.zip), t.restore, t.unzip, ratio(t.restore, t.unzip),
                static_cast<long long>(t.archive), static_cast<long long>(t.zipArchive));
}

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    const qint64 large = argc > 1 ? QByteArray(argv[1]).toLongLong() : 500;
    const int small = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString key = QStringLiteral("20260101_120000_000");

    const QString largeRoot = dir.filePath(QStringLiteral("large"));
    const QString largeJob = largeRoot + QStringLiteral("/Jobs/Org/Cl/") + key;
    const QString smallRoot = dir.filePath(QStringLiteral("small"));
    const QString smallJob = smallRoot + QStringLiteral("/Jobs/Org/Cl/") + key;
    if (!QDir().mkpath(largeJob) || !QDir().mkpath(smallJob) || !QDir().mkpath(dir.filePath(QStringLiteral("w1")))
        || !QDir().mkpath(dir.filePath(QStringLiteral("w2"))))
        return 1;
    if (!writeLarge(largeJob + QStringLiteral("/poster.ps"), large) || !writeSmall(smallJob, small))
        return 1;

    std::printf("job archives: program (deflate, default level) against zip -6 / unzip\n");
    print(qPrintable(QStringLiteral("%1 MB job").arg(large)), measure(largeRoot, dir.filePath(QStringLiteral("w1"))));
    print(qPrintable(QStringLiteral("%1 small files").arg(small)), measure(smallRoot, dir.filePath(QStringLiteral("w2"))));
    return 0;
}
