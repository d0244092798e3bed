/*
 * Prints four PostScript jobs through a private CUPS server to the queue of a hot folder and
 * checks that each reaches the spool step as a job. The controller creates the folder, its share
 * and the queue, lp submits the jobs, and the fixture's recorder captures what the folder watcher
 * hands on. The job title decides the file name, so the titles cover names that must be rewritten
 * on the way.
 */
#include "KivHotTestSupport.h"

#include "support/PrivatePrintDaemon.h"

using namespace rip;

// Printing to a hot folder's queue of a real print system.
class HotQueueTest : public KivHotTest
{
};

TEST_F(HotQueueTest, APostScriptFilePrintedToTheConditionsQueueArrivesAsAJob)
{
    if (!PrivatePrintDaemon::available())
        GTEST_SKIP() << "the print system (cups-daemon, cups-client) is not installed";
    PrivatePrintDaemon cups(i_dir.filePath("cups"));
    QString error;
    ASSERT_TRUE(cups.start(&error)) << error.toStdString();
    // Replaces the simulated spooler that SetUp chose. The controller is made on first use, in
    // addHot below, so these settings are in place before it exists.
    writeSpooler({{"mode", "cups"}, {"server", cups.socket()}, {"backendDir", cups.backendDir()}});

    const qint32 n = addHot("Posters", 0, 3);
    ASSERT_TRUE(ctlr().addShareFolder(n, "POSTERS"));
    ASSERT_TRUE(ctlr().addPrinter(n));
    EXPECT_TRUE(cups.run("lpstat", {"-v", "ZVK_01"}).contains("tovrahot:"));

    const QByteArray job = "%!PS-Adobe-3.0\n/Helvetica findfont 24 scalefont setfont 72 72 moveto (Hot) show showpage\n";
    const QString input = i_dir.filePath("poster.ps");
    ASSERT_TRUE(testsupport::writeFile(input, job));
    struct Print {
        const char* title;
        const char* arrives;   // the name in the hot folder, before the job number
    };
    const Print prints[] = {
        {"Poster.ps", "Poster.ps"},
        {"../../escape", "_.._escape"},
        // Names the folder's ignore patterns ("^AI Temp", "^\\.") would hold back for good.
        {"AI Temp report", "Print AI Temp report"},
        {".hidden", "hidden"},
    };
    for (const Print& p : prints) {
        int rc = 0;
        const QByteArray out = cups.run("lp", {"-d", "ZVK_01", "-t", p.title, input}, &rc);
        ASSERT_EQ(rc, 0) << out.toStdString();
    }
    ASSERT_TRUE(i_rec->waitFor(static_cast<int>(std::size(prints)), 30000)) << testsupport::readFile(i_dir.filePath("cups/log/error_log")).toStdString();
    for (const Print& p : prints) {
        // Escaping keeps the dots of the title literal: Poster.ps.12 matches, Poster_ps.12 does
        // not.
        const QRegularExpression numbered(QStringLiteral("^%1\\.[0-9]+$").arg(QRegularExpression::escape(p.arrives)));
        // Looked up by name, so the jobs may arrive in a different order than they were printed.
        const QList<SpoolRecorder::Call> calls = i_rec->calls();
        const auto c = std::find_if(calls.begin(), calls.end(), [&](const SpoolRecorder::Call& c) {
            return numbered.match(QFileInfo(c.path).fileName()).hasMatch();
        });
        ASSERT_NE(c, calls.end()) << p.title << " arrived as " << i_rec->names().join(", ").toStdString();
        EXPECT_EQ(QFileInfo(c->path).absolutePath(), hotDir());
        EXPECT_EQ(c->printerNo, 3);
        EXPECT_EQ(c->condition, "Posters");
        EXPECT_EQ(testsupport::readFile(c->jobPath), job);
    }
    // Taken from the Posters folder, ../../escape would land beside the hot root, which is the
    // path checked here.
    EXPECT_FALSE(QFileInfo::exists(i_env->queryHotRootDir_() + "../escape"));

    ASSERT_TRUE(ctlr().removePrinter(n));
    int rc = 0;
    cups.run("lpstat", {"-p", "ZVK_01"}, &rc);
    EXPECT_NE(rc, 0) << "the queue outlived its hot folder";
    cups.stop();
}
