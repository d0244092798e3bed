#pragma once

// Ripping a job again after it was edited, in the real workstation: once the editor closed with
// its update, the job stands by again, so a second start of the program on the same
// installation (TOVRA_TEST_WATCH_JOBS=1, TOVRA_TEST_WATCH_PRINT=<input file>) rips and prints it
// with the saved documents. Beside that: the engine folder's program wrapped so that every
// ticket it is started with is kept, the job folder of the only job of a method, and a reader of
// the engine's raster files (docs/engine.md).

#include "support/TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QProcessEnvironment>

#include <optional>

namespace testsupport {

// What a second run asks of the program: rip and print the standing-by job of that input file
// and take the main window's picture, then end.
inline QProcessEnvironment ripEditedJobEnvironment(const QString& inputFileName, const QString& picture)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TOVRA_TEST_WATCH_JOBS"), QStringLiteral("1"));
    env.insert(QStringLiteral("TOVRA_TEST_WATCH_PRINT"), inputFileName);
    env.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), picture);
    return env;
}

// Wraps the engine program of the installation's engine folder: each run first copies its
// ticket into keep (ticket-1.txt, ticket-2.txt, ...), then runs the engine. False when the
// engine is not there.
inline bool keepEngineTickets(const QString& installation, const QString& keep)
{
    const QString engine = installation + QStringLiteral("/Kiv/kivrip");
    const QString real = engine + QStringLiteral(".real");
    if (!QFileInfo(engine).isExecutable() || !QDir().mkpath(keep))
        return false;
    if (!QFileInfo::exists(real) && !QFile::rename(engine, real))
        return false;
    const QByteArray script = "#!/bin/sh\n"
                              "n=$(ls \"" + QFile::encodeName(keep) + "\" | wc -l)\n"
                              "cp \"$1\" \"" + QFile::encodeName(keep) + "/ticket-$((n + 1)).txt\"\n"
                              "exec \"" + QFile::encodeName(real) + "\" \"$@\"\n";
    if (!writeFile(engine, script))
        return false;
    return QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup);
}

// The kept tickets of an operation ("rip"), oldest first, each as its key=value table.
inline QList<QMap<QString, QString>> keptTickets(const QString& keep, const QString& operation)
{
    QList<QMap<QString, QString>> out;
    QStringList files = QDir(keep).entryList({QStringLiteral("ticket-*.txt")}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt() <
               b.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
    });
    for (const QString& f : files) {
        QMap<QString, QString> table;
        for (const QByteArray& line : readFile(QDir(keep).filePath(f)).split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0 && !line.startsWith('#'))
                table.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        if (table.value(QStringLiteral("Operation")) == operation)
            out << table;
    }
    return out;
}

// The folder of the job whose edit document lies under root (the first one found); "" when
// there is none.
inline QString jobFolderUnder(const QString& root)
{
    QDirIterator it(root, {QStringLiteral("EditParam.xml")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? QFileInfo(it.next()).absolutePath() : QString();
}

// An engine raster file: its plates' ink codes and their samples (0 no ink, 255 full).
struct RasterFile {
    int width = 0;
    int height = 0;
    QList<qint32> inks;
    QByteArray rows;

    // The plate printing that ink, -1 when there is none.
    int plateOf(qint32 ink) const { return inks.indexOf(ink); }
    int sample(int plate, int x, int y) const
    {
        const qsizetype at = (qsizetype(y) * inks.size() + plate) * width + x;
        return at >= 0 && at < rows.size() ? static_cast<unsigned char>(rows.at(at)) : -1;
    }
};

inline std::optional<RasterFile> readRaster(const QString& path)
{
    const QByteArray bytes = readFile(path);
    if (bytes.size() < 56 || !bytes.startsWith("TVRASTER"))
        return std::nullopt;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(8);
    qint32 version = 0, header = 0, width = 0, height = 0, plates = 0;
    in >> version >> header >> width >> height >> plates;
    if (width <= 0 || height <= 0 || plates <= 0 || header < 56 + 64 * plates || header > bytes.size())
        return std::nullopt;
    RasterFile r;
    r.width = width;
    r.height = height;
    for (int i = 0; i < plates; ++i) {
        QDataStream at(bytes.mid(56 + 64 * i, 4));
        at.setByteOrder(QDataStream::LittleEndian);
        qint32 ink = 0;
        at >> ink;
        r.inks << ink;
    }
    r.rows = bytes.mid(header);
    if (r.rows.size() < qsizetype(width) * height * plates)
        return std::nullopt;
    return r;
}

} // namespace testsupport
