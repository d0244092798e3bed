// A running road is killed (SIGKILL) while it takes 200 files in from its hot folder, early,
// in the middle and late, and started again each time: every file is either still in the hot
// folder or a whole job whose spool ran, none is lost, none is taken twice, none lies in the
// error folder.

#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <signal.h>
#include <sys/types.h>

namespace {

constexpr int FILES = 200;

// The pages: each its own file, so that a job tells which file it was made of.
QByteArray page(int i)
{
    return QStringLiteral("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n%% file %1\n<< /PageSize [72 36] >> setpagedevice\n"
                          "1 0 0 0 setcmykcolor 0 0 72 36 rectfill showpage\n")
        .arg(i)
        .toLatin1();
}


// The processes below pid (its engine and interpreter runs), from /proc.
std::set<qint64> descendants(qint64 pid)
{
    QMap<qint64, qint64> parent;
    for (const QString& p : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 n = p.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1)
            parent.insert(n, fields.at(1).toLongLong());
    }
    std::set<qint64> out;
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
            if ((it.value() == pid || out.count(it.value())) && !out.count(it.key())) {
                out.insert(it.key());
                grew = true;
            }
        }
    }
    return out;
}

class Road
{
public:
    explicit Road(const QString& root, const QString& tmp) : i_sRoot(root), i_sTmp(tmp) {}

    ~Road()
    {
        if (i_proc.state() != QProcess::NotRunning)
            kill();
    }

    // Starts the road and waits until it watches its hot folder.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOVRA_TEST_ROOT"), i_sRoot);
        // Whatever the killed road leaves in temporary folders stays inside the test's.
        env.insert(QStringLiteral("TMPDIR"), i_sTmp);
        i_proc.setProcessEnvironment(env);
        i_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        i_proc.start(testsupport::binDir() + QStringLiteral("/rip_kiv_job_tests"),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=RoadTest.DISABLED_ChildRoadOfTheIntakeKillTest")});
        if (!i_proc.waitForStarted(30000))
            return false;
        QByteArray out;
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (!i_proc.waitForReadyRead(1000) && i_proc.state() == QProcess::NotRunning)
                return false;
            out += i_proc.readAllStandardOutput();
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("ready ([^|\\n]*)\\|([^|\\n]*)\\|([^|\\n]*)\\n"))
                                                  .match(QString::fromLocal8Bit(out));
            if (m.hasMatch()) {
                hot = m.captured(1);
                jobs = m.captured(2);
                err = m.captured(3);
                return true;
            }
        }
        return false;
    }

    // kill -9 of the road and of every process it started.
    void kill()
    {
        const qint64 pid = i_proc.processId();
        const std::set<qint64> children = descendants(pid);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        for (const qint64 c : children)
            ::kill(static_cast<pid_t>(c), SIGKILL);
        i_proc.waitForFinished(30000);
    }

    // Lets the road end once everything is spooled.
    bool finish()
    {
        QFile(i_sRoot + QStringLiteral("/finish")).open(QIODevice::WriteOnly);
        const bool ended = i_proc.waitForFinished(600000);
        i_out = i_proc.readAllStandardOutput();
        return ended && i_proc.exitStatus() == QProcess::NormalExit && i_proc.exitCode() == 0;
    }

    QByteArray output() const { return i_out; }

    QString hot;
    QString jobs;
    QString err;

private:
    QString i_sRoot;
    QString i_sTmp;
    QProcess i_proc;
    QByteArray i_out;
};

int jobFolders(const QString& root)
{
    return static_cast<int>(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

int filesIn(const QString& folder)
{
    return static_cast<int>(QDir(folder).entryList(QDir::Files).size());
}

} // namespace

TEST(IntakeKillTest, FilesCutShortByAKillAreTakenUpAgainWithoutLossOrDoubles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("road"));
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QString staging = dir.filePath(QStringLiteral("staging"));
    ASSERT_TRUE(QDir().mkpath(staging));

    // Early: as soon as the first job folder is there.
    {
        Road road(root, tmp);
        ASSERT_TRUE(road.start());
        for (int i = 0; i < FILES; ++i) {
            const QString name = QStringLiteral("file%1.ps").arg(i, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(testsupport::writeFile(staging + QLatin1Char('/') + name, page(i)));
            ASSERT_TRUE(QFile::rename(staging + QLatin1Char('/') + name, road.hot + QLatin1Char('/') + name));
        }
        ASSERT_TRUE(testsupport::eventually([&] { return jobFolders(road.jobs) > 0; }, 120000, 5));
        road.kill();
    }
    // In the middle: when half the files have left the hot folder.
    {
        Road road(root, tmp);
        ASSERT_TRUE(road.start());
        ASSERT_TRUE(testsupport::eventually([&] { return filesIn(road.hot) <= FILES / 2; }, 300000, 5)) << filesIn(road.hot);
        road.kill();
    }
    // Late: when the hot folder is empty and spools still run.
    {
        Road road(root, tmp);
        ASSERT_TRUE(road.start());
        ASSERT_TRUE(testsupport::eventually([&] { return filesIn(road.hot) == 0; }, 300000, 5)) << filesIn(road.hot);
        road.kill();
    }
    Road road(root, tmp);
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.finish()) << road.output().toStdString();

    // Every page exactly once: in the hot folder, or as the input of a job whose spool ran.
    QMap<QByteArray, int> seen;
    for (const QString& name : QDir(road.hot).entryList(QDir::Files))
        ++seen[testsupport::readFile(road.hot + QLatin1Char('/') + name)];
    for (const QString& key : QDir(road.jobs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(key.toStdString());
        const QString job = road.jobs + QLatin1Char('/') + key;
        const QStringList inputs = QDir(job).entryList({QStringLiteral("file*.ps")}, QDir::Files);
        ASSERT_EQ(inputs.size(), 1) << QDir(job).entryList(QDir::Files).join(' ').toStdString();
        ++seen[testsupport::readFile(job + QLatin1Char('/') + inputs.first())];
        EXPECT_TRUE(QFileInfo::exists(job + QStringLiteral("/JobDir.properties")));
        EXPECT_TRUE(QFileInfo::exists(job + QStringLiteral("/Preview_001.jpeg"))) << "the spool did not run";
    }
    for (int i = 0; i < FILES; ++i)
        EXPECT_EQ(seen.value(page(i)), 1) << "file " << i;
    EXPECT_EQ(seen.size(), FILES);
    EXPECT_EQ(jobFolders(road.err), 0) << QDir(road.err).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(' ').toStdString();
}
