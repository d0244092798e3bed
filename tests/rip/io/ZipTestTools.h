#pragma once

// Outside readers and writers of ZIP archives for the archive tests: unzip and Python's
// zipfile check and read what the program wrote, and Python writes the hostile archives the
// program must refuse.

#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/exception/ExceptionText.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace ziptest {

struct ToolResult
{
    int exitCode = -1;
    QByteArray out;
};

inline ToolResult runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolResult r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAll();
    return r;
}

// Both standard readers test the archive and find no fault.
inline void expectValidArchive(const QString& path)
{
    const ToolResult unzip = runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
    EXPECT_EQ(unzip.exitCode, 0) << unzip.out.constData();
    const ToolResult py = runTool(QStringLiteral("python3"),
                                  {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-t"), path});
    EXPECT_EQ(py.exitCode, 0) << py.out.constData();
}

// The entry names in archive order, as unzip lists them (quicker than starting Python).
inline QStringList listNames(const QString& path)
{
    const ToolResult r = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    EXPECT_EQ(r.exitCode, 0) << r.out.constData();
    QStringList out;
    for (const QByteArray& line : r.out.split('\n')) {
        if (!line.isEmpty())
            out << QString::fromUtf8(line);
    }
    return out;
}

struct ReadEntry
{
    QByteArray data;
    qint64 size = -1;
    // The entry's time as "YYYY-MM-DD hh:mm:ss" (local time, even seconds).
    QString time;
};

// Entry name -> entry, as Python's reader sees the archive; names in archive order in *order.
inline QMap<QString, ReadEntry> readBack(const QString& path, QStringList* order = nullptr)
{
    const QString script = QStringLiteral(
        "import sys, zipfile, base64\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "for i in z.infolist():\n"
        "    t = '%04d-%02d-%02d %02d:%02d:%02d' % i.date_time\n"
        "    print(base64.b64encode(i.filename.encode('utf-8')).decode(), base64.b64encode(z.read(i)).decode(),"
        " i.file_size, base64.b64encode(t.encode()).decode())\n");
    const ToolResult r = runTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    EXPECT_EQ(r.exitCode, 0) << r.out.constData();
    QMap<QString, ReadEntry> out;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 4)
            continue;
        const QString name = QString::fromUtf8(QByteArray::fromBase64(f[0]));
        out.insert(name, {QByteArray::fromBase64(f[1]), f[2].toLongLong(),
                          QString::fromUtf8(QByteArray::fromBase64(f[3]))});
        if (order != nullptr)
            *order << name;
    }
    return out;
}

// Writes an archive with Python: every (name, data) pair as a deflated file entry, and, for a
// name in links, a Unix symbolic-link entry whose data is the link target.
inline bool writeForeignArchive(const QString& path, const QList<QPair<QString, QByteArray>>& entries,
                                const QStringList& links = {})
{
    QStringList args{QStringLiteral("-c"),
                     QStringLiteral("import sys, zipfile, base64\n"
                                    "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                    "a = sys.argv[2:]\n"
                                    "for k in range(0, len(a), 3):\n"
                                    "    n = base64.b64decode(a[k]).decode('utf-8')\n"
                                    "    i = zipfile.ZipInfo(n, (2020, 1, 2, 3, 4, 6))\n"
                                    "    i.compress_type = zipfile.ZIP_DEFLATED\n"
                                    "    if a[k + 2] == '1':\n"
                                    "        i.create_system = 3\n"
                                    "        i.external_attr = 0o120777 << 16\n"
                                    "    z.writestr(i, base64.b64decode(a[k + 1]))\n"
                                    "z.close()\n"),
                     path};
    for (const auto& [name, data] : entries)
        args << QString::fromLatin1(name.toUtf8().toBase64()) << QString::fromLatin1(data.toBase64())
             << (links.contains(name) ? QStringLiteral("1") : QStringLiteral("0"));
    const ToolResult r = runTool(QStringLiteral("python3"), args);
    EXPECT_EQ(r.exitCode, 0) << r.out.constData();
    return r.exitCode == 0;
}

// Every file, folder and link below root (relative paths, sorted), links not followed.
inline QStringList listTree(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A handler that records what it was given and calls every failure a failure.
class RecordingHandler final : public cmn::AbExceptionHandler
{
public:
    bool handleException(std::exception_ptr t) override
    {
        messages << cmn::ExceptionText::getDescription(t);
        return false;
    }
    QStringList messages;
};

} // namespace ziptest
