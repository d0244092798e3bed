/*
 * Puts the intake of a watched hot folder under load in real time: one 500 MiB file written
 * slowly, and a thousand files moved in together. Both tests wait on the recorder that stands in
 * for the spool step, then check the recorded calls and the content of the job files. The writer's
 * closing time is read from the recorder's own clock, so it can be compared with the time of the
 * call.
 */
#include "rip/hot/HotTestSupport.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <thread>

using namespace rip;

class HotIntakeLongTest : public HotTest
{
protected:
    // A file of that many bytes of a repeatable pattern; its SHA-256.
    QByteArray writeSource(const QString& path, qint64 bytes)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The fixed seed gives the same bytes on every run.
        QRandomGenerator gen(19);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 done = 0; done < bytes; done += block.size()) {
            gen.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            // Trims the last block when the size is not a multiple of 1 MiB; 2.5 MiB would be
            // written as 1, 1 and 0.5.
            const QByteArray part = block.left(static_cast<qsizetype>(std::min<qint64>(block.size(), bytes - done)));
            f.write(part);
            hash.addData(part);
        }
        return hash.result();
    }

    static QByteArray hashOf(const QString& path)
    {
        QFile f(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // An unreadable file gives an empty array, which can never equal a 32-byte digest, so the
        // comparison fails.
        return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
    }
};

// A writer copies a large file slowly into the folder, with a pause longer than the wait
// before the first file: the file is taken only once the writer has closed it.
TEST_F(HotIntakeLongTest, AFileBeingCopiedSlowlyIsTakenOnlyOnceComplete)
{
    // SetUp shortened this wait to 300 ms. It is measured here, so the setting is replaced before
    // addHot starts the watching.
    HotFolderObserver::setFirstMoveDelay(0);
    constexpr qint64 SIZE = 500LL << 20;
    const QString source = i_dir.filePath("source.bin");
    const QByteArray sum = writeSource(source, SIZE);
    addHot();
    // Stays -1 if the writer cannot open either file, which the check after the join reports.
    std::atomic<qint64> closedAt{-1};
    std::thread writer([&] {
        QFile in(source);
        QFile out(hotDir() + "/large.ps");
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; !in.atEnd(); ++i) {
            const qint64 n = in.read(block.data(), block.size());
            out.write(block.constData(), n);
            out.flush();
            // The long pause comes after 251 of the 500 blocks, so the file sits unchanged but
            // half written for six seconds.
            QThread::msleep(i == 250 ? 6000 : 15);
        }
        out.close();
        closedAt = i_rec->elapsed();
    });
    // Joined before any assertion can leave the test: the thread uses locals by reference, and
    // destroying a joinable std::thread ends the program.
    writer.join();
    ASSERT_GE(closedAt.load(), 0) << "the writer could not copy";
    ASSERT_TRUE(i_rec->waitFor(1, 30000));
    const QList<SpoolRecorder::Call> calls = i_rec->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_GE(calls.first().atMsec, closedAt.load() + HotFolderObserver::TM_FIRST_MOVE_DELAY);
    EXPECT_EQ(QFileInfo(calls.first().jobPath).size(), SIZE);
    EXPECT_EQ(hashOf(calls.first().jobPath), sum);
}

// Many files dropped at once: one spool request each, none lost, none twice, none left.
TEST_F(HotIntakeLongTest, AThousandFilesDroppedAtOnceAreEachTakenOnce)
{
    constexpr int COUNT = 1000;
    addHot();
    const QString staging = i_dir.filePath("staging");
    ASSERT_TRUE(QDir().mkpath(staging));
    QSet<QString> expected;
    for (int i = 0; i < COUNT; ++i) {
        const QString name = QStringLiteral("page%1.ps").arg(i, 4, 10, QLatin1Char('0'));
        ASSERT_TRUE(testsupport::writeFile(staging + "/" + name, "%!PS\n" + name.toLatin1() + "\nshowpage\n"));
        expected.insert(name);
    }
    for (const QString& name : std::as_const(expected))
        ASSERT_TRUE(QFile::rename(staging + "/" + name, hotDir() + "/" + name));
    ASSERT_TRUE(i_rec->waitFor(COUNT, 120000)) << i_rec->calls().size();
    // waitFor returns as soon as the thousandth call has ended; the extra second lets a surplus
    // call show up in the count below.
    QThread::msleep(1000);
    const QStringList names = i_rec->names();
    // The count reveals a file taken twice, which the set comparison alone would hide.
    EXPECT_EQ(names.size(), COUNT);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    EXPECT_TRUE(QDir(hotDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    for (const SpoolRecorder::Call& c : i_rec->calls())
        EXPECT_EQ(testsupport::readFile(c.jobPath), "%!PS\n" + QFileInfo(c.path).fileName().toLatin1() + "\nshowpage\n");
}
