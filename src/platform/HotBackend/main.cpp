// The print system's back end of the hot-folder queues: writes each job into the hot folder
// that the queue's device URI names ("tovrahot:" and the folder), as "<title>.<job number>".
// The file appears under its final name only when it is complete.
//
// Called by the print system as
//   tovrahot                                     (lists the device kind)
//   tovrahot job user title copies options [file] (the job on standard input without a file)

#include "platform/include/HotJobName.h"
#include "platform/include/ZvkDvrCtrl3.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Exit codes the print system knows.
constexpr int BACKEND_OK = 0;
constexpr int BACKEND_FAILED = 1;

int fail(const QString& why)
{
    std::fprintf(stderr, "ERROR: %s\n", why.toLocal8Bit().constData());
    return BACKEND_FAILED;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1) {
        std::printf("direct %s \"Unknown\" \"Hot folder\"\n", platform::HOT_BACKEND_SCHEME);
        return BACKEND_OK;
    }
    if (argc < 6 || argc > 7)
        return fail(QStringLiteral("usage: tovrahot job user title copies options [file]"));

    const QUrl uri(QString::fromLocal8Bit(qgetenv("DEVICE_URI")));
    if (uri.scheme() != QLatin1String(platform::HOT_BACKEND_SCHEME))
        return fail(QStringLiteral("the device URI names no hot folder"));
    const QString folder = QDir::cleanPath(uri.path(QUrl::FullyDecoded));
    const QFileInfo fi(folder);
    if (!fi.isAbsolute() || !fi.isDir())
        return fail(QStringLiteral("the hot folder %1 does not exist").arg(folder));

    const QStringList ignore =
        QUrlQuery(uri).allQueryItemValues(QString::fromLatin1(platform::HOT_BACKEND_IGNORE), QUrl::FullyDecoded);
    const QString title = QString::fromLocal8Bit(argv[3]);
    const QString number = QString::fromLocal8Bit(argv[1]);
    if (platform::hotJobFileName(title, number).isEmpty())
        return fail(QStringLiteral("bad job number"));
    const QString name = platform::hotJobFileName(title, number, ignore);
    if (name.isEmpty())
        return fail(QStringLiteral("the hot folder %1 ignores every name this job could have").arg(folder));

    QFile in;
    const bool fromFile = argc == 7;
    if (fromFile)
        in.setFileName(QString::fromLocal8Bit(argv[6]));
    if (fromFile ? !in.open(QIODevice::ReadOnly) : !in.open(stdin, QIODevice::ReadOnly))
        return fail(QStringLiteral("the job cannot be read"));

    QDir dir(folder);
    const QString part = dir.filePath(QStringLiteral(".") + name + QStringLiteral(".part"));
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(part + QStringLiteral(" : ") + out.errorString());
    for (;;) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty())
            break;
        if (out.write(piece) != piece.size()) {
            out.remove();
            return fail(part + QStringLiteral(" : ") + out.errorString());
        }
    }
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        out.remove();
        return fail(QStringLiteral("the job could not be copied"));
    }
    out.close();
    ::chmod(QFile::encodeName(part).constData(), 0644);

    // Another file of that name stays: this job gets "_2", "_3", ... before its number.
    QString target = dir.filePath(name);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    for (int n = 2; QFileInfo::exists(target) || platform::isIgnoredHotName(QFileInfo(target).fileName(), ignore); ++n) {
        if (n > 10000)
            return fail(QStringLiteral("the job could not be given a free name in %1").arg(folder));
        target = dir.filePath(name.left(dot) + QStringLiteral("_%1").arg(n) + name.mid(dot));
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return fail(QStringLiteral("the job could not be put into the hot folder"));
    }
    return BACKEND_OK;
}
