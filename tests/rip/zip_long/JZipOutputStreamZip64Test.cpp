/*
 * Checks one entry just over 4 GiB and a small one after it by having unzip and Python's zipfile
 * read the whole archive back. The data is zeros written from one reused block, so the archive on
 * disk stays far smaller than its contents.
 */
#include "rip/zip/JZipOutputStream.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using rip::JZipOutputStream;
using rip::ZipEntry;

namespace {

QByteArray runTool(const QString& program, const QStringList& args, int& exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    exitCode = -1;
    if (p.waitForStarted(10000) && p.waitForFinished(30 * 60 * 1000) && p.exitStatus() == QProcess::NormalExit)
        exitCode = p.exitCode();
    return p.readAll();
}

} // namespace

// An entry over 4 GiB (raster data) needs ZIP64 sizes in the local header, the data descriptor
// and the central directory.
TEST(JZipOutputStreamZip64Test, EntryOverFourGibIsReadByStandardTools)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("raster.zip"));
    // 4294967296 + 12345 = 4294979641; a size cut to 32 bits would read 12345. The cast comes
    // before the shift, which would overflow an int.
    const qint64 bigSize = (qint64(4) << 30) + 12345;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        JZipOutputStream zip(&file);
        ZipEntry big(QStringLiteral("page000.ppx"));
        big.setSize(bigSize);
        zip.putNextEntry(big);
        const QByteArray zeros(8 << 20, '\0');
        for (qint64 done = 0; done < bigSize;) {
            // 512 full blocks of 8 MiB, then a last one of 12345 bytes, which meets the declared
            // size exactly.
            const qint64 n = qMin<qint64>(zeros.size(), bigSize - done);
            zip.write(zeros.constData(), 0, n);
            done += n;
        }
        zip.closeEntry();
        zip.putNextEntry(ZipEntry(QStringLiteral("JobDir.properties")));
        zip.write(QByteArray("InputFile=a.ps\n"));
        zip.close();
    }
    int rc = -1;
    QByteArray out = runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}, rc);
    EXPECT_EQ(rc, 0) << out.constData();
    out = runTool(QStringLiteral("python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\n"
                                  "bad=z.testzip()\nprint(bad)\n"
                                  "for i in z.infolist(): print(i.filename, i.file_size)"),
                   path},
                  rc);
    EXPECT_EQ(rc, 0) << out.constData();
    // testzip() gives None when each entry's checksum fits; the 15 is the length of the properties
    // line with its line end.
    EXPECT_EQ(out, "None\npage000.ppx " + QByteArray::number(bigSize) + "\nJobDir.properties 15\n");
}
