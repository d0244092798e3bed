#include "platform/include/ZvkDvrCtrl3.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Runs the back end as the print system does, with the job on standard input.
int runBackend(const QString& uri, const QStringList& args, const QByteArray& job)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DEVICE_URI", uri);
    p.setProcessEnvironment(env);
    p.start(testsupport::binDir() + "/" + platform::HOT_BACKEND_PROGRAM, args);
    p.write(job);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(10000));
    return p.exitCode();
}

QString uriOf(const QString& folder)
{
    QUrl url = QUrl::fromLocalFile(folder);
    url.setScheme(platform::HOT_BACKEND_SCHEME);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// A job's title never leads it out of the hot folder or makes a hidden or odd file name.
TEST(HotBackendTest, PutsEachJobIntoTheHotFolderUnderASafeNumberedName)
{
    QTemporaryDir dir;
    const QString hot = dir.filePath("hot folder 01");
    ASSERT_TRUE(QDir().mkpath(hot));
    struct Case
    {
        const char* title;
        const char* job;
        const char* file;
    };
    const Case cases[] = {
        {"poster.ps", "7", "poster.ps.7"},
        {"../../etc/passwd", "8", "_.._etc_passwd.8"},
        {".hidden", "9", "hidden.9"},
        {"a\tb\nc:d*e", "10", "a_b_c_d_e.10"},
        {"", "11", "untitled.11"},
    };
    for (const Case& c : cases) {
        const QByteArray job = QByteArray("%!PS\n% ") + c.job + "\nshowpage\n";
        ASSERT_EQ(runBackend(uriOf(hot), {c.job, "user", c.title, "1", ""}, job), 0) << c.title;
        EXPECT_EQ(testsupport::readFile(hot + "/" + c.file), job) << c.title;
    }
    // The same name again: the later job stays beside the first, still with its number last.
    ASSERT_EQ(runBackend(uriOf(hot), {"7", "user", "poster.ps", "1", ""}, "again"), 0);
    EXPECT_EQ(testsupport::readFile(hot + "/poster.ps_2.7"), QByteArray("again"));
    EXPECT_EQ(QDir(hot).entryList(QDir::Files | QDir::Hidden).size(), 6); // nothing half written
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST(HotBackendTest, RefusesWhatNamesNoHotFolder)
{
    QTemporaryDir dir;
    EXPECT_NE(runBackend("file:" + dir.path(), {"1", "u", "t", "1", ""}, "x"), 0);
    EXPECT_NE(runBackend(uriOf(dir.filePath("missing")), {"1", "u", "t", "1", ""}, "x"), 0);
    EXPECT_NE(runBackend(uriOf(dir.path()), {"-1", "u", "t", "1", ""}, "x"), 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
