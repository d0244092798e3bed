/*
 * Archives are written through JZipOutputStream and judged from outside: unzip and Python's
 * zipfile run as separate processes and must accept the file and report the expected names, sizes,
 * checksums and bytes. Misuse has to end in a ZipException, and a failed archive must leave the
 * file it was meant to replace untouched. The last tests drive JZipDeflater alone, with zlib's own
 * inflate undoing its output. Both tools must be on the PATH; without them the expectations fail.
 */
#include "rip/zip/JZipDeflater.h"
#include "rip/zip/JZipOutputStream.h"
#include "rip/zip/ZipException.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zlib.h>

using rip::JZipDeflater;
using rip::JZipOutputStream;
using rip::ZipEntry;
using rip::ZipException;

namespace {

struct ToolResult
{
    // Stays -1 when the program did not start, ran out of time or crashed, so a check against 0
    // fails in those cases too.
    int exitCode = -1;
    QByteArray out;
};

ToolResult runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolResult r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAll();
    return r;
}

// Both standard readers accept the archive.
void expectValidArchive(const QString& path)
{
    const ToolResult unzip = runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
    EXPECT_EQ(unzip.exitCode, 0) << unzip.out.constData();
    const ToolResult py = runTool(QStringLiteral("python3"),
                                  {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-t"), path});
    EXPECT_EQ(py.exitCode, 0) << py.out.constData();
}

// name -> content as python's reader sees it (names decoded as the archive flags say).
QMap<QString, QByteArray> readBack(const QString& path)
{
    // One line per entry with four fields split by spaces. Names and contents travel as base64, so
    // spaces, line ends and binary bytes in them cannot break the split.
    const QString script = QStringLiteral(
        "import sys, zipfile, base64\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "for i in z.infolist():\n"
        "    print(base64.b64encode(i.filename.encode('utf-8')).decode(), base64.b64encode(z.read(i)).decode(), i.date_time[0], i.flag_bits)\n");
    const ToolResult r = runTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    QMap<QString, QByteArray> m;
    if (r.exitCode != 0) {
        ADD_FAILURE() << r.out.constData();
        return m;
    }
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // The last line end leaves an empty piece, which is skipped. An empty entry still counts:
        // its blank base64 is kept by split() as an empty part, so there are four.
        if (parts.size() < 4)
            continue;
        // Bit 11 of the flags marks the name as UTF-8. It is demanded for plain ASCII names too.
        EXPECT_TRUE(parts[3].toInt() & 0x800) << "UTF-8 flag missing";
        EXPECT_EQ(parts[2], QByteArray("2024")) << "DOS date of the entry";
        m.insert(QString::fromUtf8(QByteArray::fromBase64(parts[0])), QByteArray::fromBase64(parts[1]));
    }
    return m;
}

QByteArray randomBytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator gen(4711);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

} // namespace

TEST(JZipOutputStreamTest, ArchiveIsReadByStandardToolsByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("backup.zip"));

    const QByteArray text = QByteArray("line of a log file\n").repeated(5000);
    // Random data compresses to more than the 1 MiB buffer: several compressor calls per entry.
    const QByteArray raster = randomBytes(3 * 1024 * 1024 + 17);
    const QMap<QString, QByteArray> files = {
        {QStringLiteral("Env/AppEnv.xml"), text},
        {QStringLiteral("Job/page000.ppx"), raster},
        {QStringLiteral("Job/Ünïcödé 名前.txt"), QByteArray("non-ASCII name")},
        {QStringLiteral("Job/empty.dat"), QByteArray()},
    };
    {
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        JZipOutputStream zip(&file);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            ZipEntry e(it.key());
            e.setTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 12)));
            zip.putNextEntry(e);
            // Written in uneven pieces as a file copy loop would.
            const QByteArray& data = it.value();
            // The 95000 bytes of text go out as 65531 and 29469; the empty file gets no write() at
            // all and must still become an entry.
            for (qsizetype off = 0; off < data.size(); off += 65531)
                zip.write(data.constData(), off, qMin<qsizetype>(65531, data.size() - off));
            zip.closeEntry();
        }
        // The test never calls commit() itself, and QSaveFile drops an uncommitted file when
        // destroyed, so the archive appears at path only if close() commits it.
        zip.close();
    }
    expectValidArchive(path);
    EXPECT_EQ(readBack(path), files);
}

TEST(JZipOutputStreamTest, EachEntryCountsOnlyItsOwnData)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    JZipOutputStream zip(&buf);
    zip.putNextEntry(ZipEntry(QStringLiteral("a")));
    zip.write(QByteArray(100000, 'a'));
    zip.putNextEntry(ZipEntry(QStringLiteral("b"))); // closes "a"
    zip.write(QByteArray("bb"));
    zip.close();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.zip"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(buf.data());
    f.close();
    expectValidArchive(path);
    const ToolResult list = runTool(QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys,zipfile\nfor i in zipfile.ZipFile(sys.argv[1]).infolist(): print(i.filename, i.file_size, i.CRC)"),
         path});
    // Each checksum starts again from 0. Counters carried over from "a" would show up as a size of
    // 100002 for "b". The cast brings zlib's uLong, which may be wider, to the 32 bits the archive
    // holds.
    const QByteArray expected = "a 100000 " + QByteArray::number(quint32(crc32(0, reinterpret_cast<const Bytef*>(QByteArray(100000, 'a').constData()), 100000)))
                                + "\nb 2 " + QByteArray::number(quint32(crc32(0, reinterpret_cast<const Bytef*>("bb"), 2))) + "\n";
    EXPECT_EQ(list.out, expected);
}

TEST(JZipOutputStreamTest, MisuseIsRefusedWithAZipFailure)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    JZipOutputStream zip(&buf);
    EXPECT_THROW(zip.write(QByteArray("x")), ZipException); // no entry yet
    zip.putNextEntry(ZipEntry(QStringLiteral("same")));
    // The refusal must leave the stream usable, since the next putNextEntry() on it has to
    // succeed.
    EXPECT_THROW(zip.putNextEntry(ZipEntry(QStringLiteral("same"))), ZipException);
    ZipEntry declared(QStringLiteral("declared"));
    declared.setSize(10);
    zip.putNextEntry(declared);
    zip.write(QByteArray("short"));
    // Five bytes against the declared ten: the shortfall is known only once the entry ends.
    EXPECT_THROW(zip.closeEntry(), ZipException);
}

// A name UTF-8 cannot carry whole (a NUL, which readers take as its end; a surrogate without
// its pair, which would become '?') is refused; a character beyond 16 bits is written as it is.
TEST(JZipOutputStreamTest, NamesThatUtf8CannotCarryAreRefused)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    JZipOutputStream zip(&buf);
    // In turn: a NUL inside, a high surrogate before an ordinary character, a low one with nothing
    // before it, and a high one at the very end, where there is no next character to look at.
    for (const QString& name : {QStringLiteral("a") + QChar(0) + QStringLiteral("b.txt"),
                                QStringLiteral("x") + QChar(0xD83D) + QStringLiteral(".txt"),
                                QChar(0xDE00) + QStringLiteral("y.txt"), QStringLiteral("end") + QChar(0xD83D)})
        EXPECT_THROW(zip.putNextEntry(ZipEntry(name)), ZipException) << name.toUtf8().toHex().constData();
    const QString smile = QStringLiteral("smile \U0001F600.txt");
    ASSERT_NO_THROW(zip.putNextEntry(ZipEntry(smile)));
    zip.write(QByteArray("x"));
    zip.close();
    EXPECT_TRUE(buf.data().contains(smile.toUtf8()));
    EXPECT_FALSE(buf.data().contains(QByteArray("smile ?")));
}

TEST(JZipOutputStreamTest, HalfWrittenArchiveNeverReplacesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.zip"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old archive");
    old.close();
    {
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        JZipOutputStream zip(&file);
        ZipEntry e(QStringLiteral("x"));
        e.setSize(5);
        zip.putNextEntry(e);
        zip.write(QByteArray("xy"));
        // close() has to finish "x" first and meets 2 bytes where 5 were declared, so it must
        // throw before the file is committed.
        EXPECT_THROW(zip.close(), ZipException);
    }
    // Read only after the block, when the QSaveFile is destroyed and its temporary file dropped.
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old archive"));
}

TEST(JZipDeflaterTest, RawStreamsRestartTotalsAfterReset)
{
    JZipDeflater d(JZipDeflater::DFLT_LEVEL, true);
    for (int round = 0; round < 2; ++round) {
        // 1100 bytes in the first round, 1111 in the second: a total that survived reset() would
        // read 2211.
        const QByteArray in = QByteArray("round data ").repeated(100 + round);
        d.setInput(in);
        QByteArray out(4096, '\0');
        // May produce nothing yet, as zlib can hold input back until finish(); the loop appends
        // what follows behind it, so out must have room for the whole stream.
        qint32 produced = d.deflate(out);
        d.finish();
        while (!d.finished())
            produced += d.deflate(out, produced, qint32(out.size()) - produced);
        EXPECT_EQ(d.getBytesRead(), in.size());
        EXPECT_EQ(d.getBytesWritten(), produced);
        EXPECT_EQ(d.getTotalIn(), in.size());

        // Raw deflate: inflate with negative window bits gives the input back.
        z_stream z{};
        ASSERT_EQ(inflateInit2(&z, -15), Z_OK);
        QByteArray back(in.size(), '\0');
        z.next_in = reinterpret_cast<Bytef*>(out.data());
        z.avail_in = uInt(produced);
        z.next_out = reinterpret_cast<Bytef*>(back.data());
        z.avail_out = uInt(back.size());
        EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
        inflateEnd(&z);
        EXPECT_EQ(back, in);
        d.reset();
    }
}

TEST(JZipDeflaterTest, ZlibFailureGivesNegativeResult)
{
    // zlib refuses level 42: the stream cannot be set up and deflating fails.
    JZipDeflater d(42, true);
    const QByteArray in("data");
    d.setInput(in);
    QByteArray out(64, '\0');
    d.finish();
    EXPECT_LT(d.deflate(out), 0);
    EXPECT_FALSE(d.finished());
    // 10 + 60 runs past the 64 bytes of out. The range check answers with an exception, even on a
    // stream that has already failed.
    EXPECT_THROW(d.deflate(out, 10, 60), std::out_of_range);
}
