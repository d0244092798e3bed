// Bad input, limits and stopping: every one a clear failure in bounded time, nothing outside
// the job touched, no child left behind.

#include "EngineTestSupport.h"

#include "platform/engine/EnginePipe.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

#include <sys/stat.h>

using namespace enginetest;
using namespace platform::engine;
using platform::KivLine;
using platform::KivTicket;

namespace {

class EngineSafetyTest : public EngineTest
{
protected:
    // Runs pre-RIP and RIP on the input and expects both to fail with that error, with nothing
    // written and nothing outside the job changed. A wall-time limit ends a run that would go
    // on; it is long enough for a busy machine, where a refusal for another cause must not turn
    // into a refusal for time.
    // knownSize: also a RIP that takes the page size from the ticket and skips the survey, as
    // the RIP stand-in runs it after the analysis.
    // says: a part of the error's text, where the cause must be told apart from others.
    void expectRefused(const char* name, const QString& input, int error, const Keys& keys = {},
                       const QString& knownSize = QString(), const QString& says = QString())
    {
        const QMap<QString, QString> before = outsideState();
        QStringList ops{QLatin1String(platform::kivop::PRE_RIP), QLatin1String(platform::kivop::RIP)};
        if (!knownSize.isEmpty())
            ops.append(QStringLiteral("rip with the page size"));
        for (const QString& opName : ops) {
            const QByteArray opBytes = opName.toUtf8();
            const char* op = opBytes.constData();
            KivTicket t = opName.startsWith(QLatin1String(platform::kivop::RIP)) ? ripTicket(input, 720) : ticket(op, input);
            if (opName != QLatin1String(platform::kivop::RIP) && opName.startsWith(QLatin1String(platform::kivop::RIP)))
                t.set(QStringLiteral("Input.PageSize.1"), knownSize);
            t.set(QStringLiteral("Limits.CheckResolution"), QStringLiteral("720"));
            t.set(QStringLiteral("Limits.WallSeconds"), QStringLiteral("120"));
            for (const auto& kv : keys)
                t.set(kv.first, kv.second);
            const EngineResult r = run(t);
            EXPECT_EQ(r.status, -1) << name << " " << op << "\n" << r.dump().toStdString();
            EXPECT_EQ(r.errorNumber(), error) << name << " " << op << "\n" << r.dump().toStdString();
            EXPECT_FALSE(r.errorText().isEmpty()) << name;
            if (!says.isEmpty()) {
                EXPECT_TRUE(r.errorText().contains(says)) << name << " " << op << ": " << r.errorText().toStdString();
            }
            EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin")))) << name << " " << op;
            EXPECT_FALSE(QFileInfo::exists(workDir() + QStringLiteral("/page000.ppx"))) << name << " " << op;
            EXPECT_FALSE(QFileInfo::exists(workDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_TEMP_DIR))) << name;
        }
        EXPECT_EQ(outsideState(), before) << name;
    }
};

TEST_F(EngineSafetyTest, BadInputsFailClearlyAndTouchNothingElse)
{
    const QString outside = outsideDir();
    QByteArray random(4096, '\0');
    QRandomGenerator gen(7);
    for (auto& b : random)
        b = char(gen.bounded(256));
    random[0] = 'x'; // whatever the dice say, not the start of a known format
    const QByteArray good = postScript(144, 72, {QStringLiteral("0 0 0 1 setcmykcolor 0 0 72 72 rectfill"),
                                                 QStringLiteral("1 0 0 0 setcmykcolor 0 0 72 72 rectfill")});
    const QByteArray evil = QStringLiteral(
        "%!PS\n"
        "{ (%1/sentinel.txt) deletefile } stopped pop\n"
        "{ (%1/new.txt) (w) file (x) writestring } stopped pop\n"
        "{ (%1/sentinel.txt) (%1/moved.txt) renamefile } stopped pop\n"
        "{ (%1/sentinel.txt) (w) file (gone) writestring } stopped pop\n"
        "{ (%2/x.txt) (w) file (x) writestring } stopped pop\n"
        "0 0 1 0 setcmykcolor 0 0 100 100 rectfill showpage\n").arg(outside, systemTempDir()).toLatin1();
    QImage photo(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x)
            photo.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256));
    }
    const QByteArray jpeg = testsupport::readFile(writeImage(QStringLiteral("whole.jpg"), photo, "JPEG"));
    const QByteArray tiff = testsupport::readFile(writeImage(QStringLiteral("whole.tif"), photo, "TIFF"));
    struct Case {
        const char* name;
        QByteArray bytes;
        int error;
        QString knownSize;
    };
    const QList<Case> cases = {
        {"truncated.ps", good.left(good.indexOf("%%Page: 2")) + "1 0 0 0 setcmyk", ERR_DAMAGED, {}},
        {"cut mid-string.ps", "%!PS\n(never ends", ERR_RENDER, QStringLiteral("595x842")},
        {"random.ps", random, ERR_FORMAT, QStringLiteral("144x72")},
        {"empty.ps", QByteArray(), ERR_INPUT, QStringLiteral("144x72")},
        {"broken xref.pdf", pdfFile(144, 72, "0 0 1 0 k 0 0 72 72 re f", true), ERR_DAMAGED, QStringLiteral("144x72")},
        {"cut off.pdf", pdfFile(144, 72, "0 0 1 0 k 0 0 72 72 re f").left(120), ERR_DAMAGED, QStringLiteral("144x72")},
        {"outside.ps", evil, ERR_ACCESS, QStringLiteral("595x842")},
        {"truncated.jpg", jpeg.left(jpeg.size() / 2), ERR_DAMAGED, {}},
        {"truncated.tif", tiff.left(tiff.size() / 2), ERR_DAMAGED, {}},
        {"huge.ps", postScript(283465, 283465, {QStringLiteral("0 setgray 0 0 100 100 rectfill")}), ERR_LIMIT,
         QStringLiteral("283465x283465")},
    };
    for (const Case& c : cases)
        expectRefused(c.name, writeInput(QLatin1String(c.name), c.bytes), c.error, {}, c.knownSize);
    EXPECT_EQ(testsupport::readFile(outside + QStringLiteral("/sentinel.txt")), QByteArray("keep me"));
}

// A refused access fails the job however the file reached the operator and whatever it did to
// hide it afterwards; the file goes on to print its page in every case, so only the watch can
// tell the job failed.
TEST_F(EngineSafetyTest, EveryRefusedAccessFailsTheJobHoweverItWasReached)
{
    const QString outside = outsideDir();
    const QString page = QStringLiteral("\n0 0 1 0 setcmykcolor 0 0 100 100 rectfill showpage\n");
    struct Case {
        const char* name;
        QString ps;
    };
    const QList<Case> cases = {
        {"direct file", QStringLiteral("{ (/etc/passwd) (r) systemdict /file get exec } stopped pop")},
        {"direct delete", QStringLiteral("{ (%1/sentinel.txt) systemdict /deletefile get exec } stopped pop")},
        {"direct rename", QStringLiteral("{ (%1/sentinel.txt) (%1/x.txt) systemdict /renamefile get exec } stopped pop")},
        {"direct pipe", QStringLiteral("{ (%pipe%id) (r) systemdict /file get exec } stopped pop")},
        {"run", QStringLiteral("{ (/etc/passwd) run } stopped pop")},
        {"bound in a procedure", QStringLiteral("/f { (r) //file } bind def { (%1/sentinel.txt) f } stopped pop")},
        {"own error handler first", QStringLiteral("{ errordict /invalidfileaccess { stop } put } stopped pop "
                                                   "{ (/etc/passwd) (r) file } stopped pop")},
        {"own errordict", QStringLiteral("/errordict 10 dict def errordict /invalidfileaccess { stop } put "
                                         "{ (/etc/passwd) (r) systemdict /file get exec } stopped pop")},
        {"standard error closed", QStringLiteral("(%stderr) (w) file closefile { (/etc/passwd) (r) file } stopped pop")},
        {"half a line before", QStringLiteral("(%stderr) (w) file (no end) writestring { (/etc/passwd) (r) file } stopped pop")},
        {"many lines after", QStringLiteral("{ (/etc/passwd) (r) file } stopped pop 1 1 2000 { (noise\\n) print } for")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = writeInput(QStringLiteral("access.ps"), (QStringLiteral("%!PS\n") + QString(c.ps).replace(QStringLiteral("%1"), outside) + page).toLatin1());
        for (const char* op : {platform::kivop::ANALYZE, platform::kivop::PRE_RIP, platform::kivop::RIP}) {
            KivTicket t = QLatin1String(op) == QLatin1String(platform::kivop::RIP) ? ripTicket(in, 72) : ticket(op, in);
            const EngineResult r = run(t);
            EXPECT_EQ(r.status, -1) << op << "\n" << r.dump().toStdString();
            EXPECT_EQ(r.errorNumber(), ERR_ACCESS) << op << "\n" << r.dump().toStdString();
            EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin")))) << op;
        }
    }
    EXPECT_EQ(testsupport::readFile(outside + QStringLiteral("/sentinel.txt")), QByteArray("keep me"));
    // A job that writes its own error handlers (as printer drivers do) keeps them and prints.
    const QString own = writeInput(QStringLiteral("handler.ps"),
                                   (QStringLiteral("%!PS\nerrordict begin /handleerror { } def end\n"
                                                   "errordict /undefined { pop } put nosuchoperator\n") + page).toLatin1());
    const EngineResult r = run(ripTicket(own, 72));
    EXPECT_EQ(r.status, 0) << r.dump().toStdString();
    const QString out = jobFile(QStringLiteral("Rip_001.bin"));
    EXPECT_EQ(sample(out, QStringLiteral("Yellow"), 50, rasterHeader(out).height - 50), 255) << "the square at the bottom left";
}

// What the interpreter writes is bounded by the step: in one file or in many, the analysis
// stops at its bound, with a clear message, and leaves nothing behind.
TEST_F(EngineSafetyTest, WhatTheInterpreterWritesIsBoundedByTheStep)
{
    // Writes files of 1 MB pieces into the interpreter's own folder: n files of m MB, then
    // works on for a while with them.
    const auto writer = [](int files, int mb) {
        return QStringLiteral("%!PS\n/buf 1048576 string def\n1 1 %1 { pop (t) (w) .tempfile exch pop "
                              "1 1 %2 { pop dup buf writestring } for closefile } for\n"
                              "1 1 4000000 { pop } for showpage\n")
            .arg(files).arg(mb).toLatin1();
    };
    struct Case {
        const char* name;
        QByteArray ps;
        const char* op;
        Keys keys;
        int error;
    };
    const QList<Case> cases = {
        {"one large file, analysis default", writer(1, 300), platform::kivop::ANALYZE, {}, ERR_LIMIT},
        {"one large file, pre-RIP", writer(1, 40), platform::kivop::PRE_RIP, {{"Limits.WriteMb", "32"}}, ERR_LIMIT},
        {"many small files", writer(12, 4), platform::kivop::ANALYZE, {{"Limits.WriteMb", "32"}}, ERR_LIMIT},
        {"within the bound", writer(2, 4), platform::kivop::ANALYZE, {{"Limits.WriteMb", "32"}}, 0},
        // the reserve of the disk is never taken: no room at all for the interpreter
        {"reserve beyond the free space", writer(1, 1), platform::kivop::ANALYZE, {{"Limits.KeepMb", "999999999"}}, ERR_DISK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KivTicket t = ticket(c.op, writeInput(QStringLiteral("writer.ps"), c.ps));
        for (const auto& kv : c.keys)
            t.set(kv.first, kv.second);
        const EngineResult r = run(t);
        EXPECT_EQ(r.errorNumber(), c.error) << r.dump().toStdString();
        EXPECT_EQ(r.status, c.error == 0 ? 0 : c.error == ERR_DISK ? -3 : -1);
        EXPECT_FALSE(QFileInfo::exists(workDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_TEMP_DIR)));
    }
}

TEST_F(EngineSafetyTest, LimitsOfTheInterpreterEndItInTime)
{
    // Each limit ends the run for its own cause: the processor limit counts processor time, so
    // it ends an endless loop well before the wall-time limit, however busy the machine is.
    struct Case {
        const char* name;
        QByteArray ps;
        Keys keys;
        int error;
        const char* says;
    };
    const QList<Case> cases = {
        {"endless loop, wall time", "%!PS\n{ } loop\n", {{"Limits.WallSeconds", "2"}}, ERR_TIME, "did not finish within 2 s"},
        {"endless loop, processor time", "%!PS\n{ } loop\n", {{"Limits.CpuSeconds", "1"}, {"Limits.WallSeconds", "30"}}, ERR_TIME, "used up its processor time"},
        {"memory", "%!PS\n/a [ 0 1 200 { pop 10000000 string } for ] def showpage\n", {{"Limits.MemoryMb", "300"}}, ERR_MEMORY, "out of memory"},
        {"pixels", postScript(144, 72, {QStringLiteral("0 setgray 0 0 9 9 rectfill")}), {{"Limits.MaxPagePixels", "1000"}}, ERR_LIMIT, nullptr},
    };
    for (const Case& c : cases)
        expectRefused(c.name, writeInput(QStringLiteral("limit.ps"), c.ps), c.error, c.keys, QString(), QLatin1String(c.says));
}

TEST_F(EngineSafetyTest, StopEndsEngineAndInterpreterWithinTwoSeconds)
{
    const QString in = writeInput(QStringLiteral("loop.ps"), "%!PS\n%%Pages: 1\n%%Page: 1 1\n{ } loop\n");
    enum Way { StopLine, Terminate, Kill };
    for (const Way way : {StopLine, Terminate, Kill}) {
        KivTicket t = ripTicket(in, 72);
        qint64 interpreter = 0;
        bool stopped = false;
        QElapsedTimer started;
        started.start();
        const EngineResult r = run(t, {}, [&]() {
            if (stopped || i_nLastPid == 0 || started.elapsed() < 800)
                return false;
            const QList<qint64> kids = childrenOf(i_nLastPid);
            if (kids.isEmpty())
                return false;
            interpreter = kids.first();
            stopped = true;
            if (way == Terminate)
                ::kill(pid_t(i_nLastPid), SIGTERM);
            if (way == Kill)
                ::kill(pid_t(i_nLastPid), SIGKILL);
            return way == StopLine;
        });
        ASSERT_TRUE(stopped) << way << r.dump().toStdString();
        if (way == Kill) {
            EXPECT_EQ(r.status, -1) << way; // the engine is gone without a word
        } else {
            EXPECT_EQ(r.status, -2) << way << r.dump().toStdString();
            // It ended by itself: its caller ends an engine by force 2 s after a stop line.
            EXPECT_TRUE(r.wroteEnd) << way;
        }
        // the interpreter is gone too
        EXPECT_TRUE(testsupport::eventually([&] { return !processAlive(interpreter); }, 10000)) << way;
        EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin")))) << way;
    }
}

// An engine that is stuck where it does not look for the stop (here: opening an adjustment
// file that is a pipe nobody writes to) ends all the same within a second of the stop; so does
// an engine whose caller dies, stuck or waiting for its interpreter, which goes with it, and
// it writes its END line.
TEST_F(EngineSafetyTest, AStuckEngineEndsOnAStopAndWithItsCaller)
{
    const QString page = writeInput(QStringLiteral("page.ps"), postScript(72, 36, {QStringLiteral("0 setgray 0 0 9 9 rectfill")}));
    const QString loop = writeInput(QStringLiteral("loop.ps"), "%!PS\n%%Pages: 1\n%%Page: 1 1\n{ } loop\n");
    const QString pipe = jobFile(QStringLiteral("replace.properties"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString tempDir = workDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_TEMP_DIR);
    {
        SCOPED_TRACE("stuck, stopped by its caller");
        KivTicket t = ripTicket(page, 72);
        t.set(QStringLiteral("Adjust.Replace"), pipe);
        // The set is opened right after the engine says it reads the input.
        QElapsedTimer reading;
        bool stopped = false;
        const EngineResult r = run(t, [&](const KivLine& l) {
            if (l.kind == QLatin1String("PHASE") && !reading.isValid())
                reading.start();
            return false;
        }, [&] {
            if (!reading.isValid() || reading.elapsed() < 500)
                return false;
            stopped = true;
            return true;
        });
        ASSERT_TRUE(stopped);
        EXPECT_EQ(r.status, -2);
        // The engine's own end: the caller ends an engine by force 2 s after its stop.
        EXPECT_TRUE(r.wroteEnd);
        EXPECT_FALSE(processAlive(i_nLastPid));
        EXPECT_FALSE(QFileInfo::exists(tempDir));
    }
    struct Case {
        const char* name;
        QString input;
        bool stuck;   // in the adjustment file; else in its interpreter
    };
    const Case cases[] = {
        {"stuck, caller killed", page, true},
        {"interpreter, caller killed", loop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KivTicket t = ripTicket(c.input, 72);
        if (c.stuck)
            t.set(QStringLiteral("Adjust.Replace"), pipe);
        const QString ticketPath = i_dir.filePath(QStringLiteral("stuck.ticket"));
        ASSERT_TRUE(t.save(ticketPath));
        const QString out = i_dir.filePath(QStringLiteral("stuck.out"));
        QFile::remove(out);
        // The caller: a shell that starts the engine, tells its number and waits.
        QProcess caller;
        caller.start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" >\"$2\" & echo $!; wait"),
                      testsupport::binDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM), ticketPath, out});
        ASSERT_TRUE(caller.waitForStarted(10000));
        ASSERT_TRUE(caller.waitForReadyRead(10000));
        const qint64 engine = caller.readLine().trimmed().toLongLong();
        ASSERT_GT(engine, 0);
        // Where it waits: the interpreter's run, or the open of the pipe as it begins to read.
        qint64 interpreter = 0;
        ASSERT_TRUE(testsupport::eventually([&] {
            const QList<qint64> kids = childrenOf(engine);
            interpreter = kids.isEmpty() ? 0 : kids.first();
            return c.stuck ? testsupport::readFile(out).contains("PHASE 1") : interpreter != 0;
        }, 30000));
        QThread::msleep(500);
        caller.kill();
        caller.waitForFinished(5000);
        // Nothing else ends it: it goes with its caller, and says so in its END line below.
        const bool gone = testsupport::eventually([&] { return !processAlive(engine); }, 10000);
        EXPECT_TRUE(gone);
        if (interpreter != 0) {
            EXPECT_TRUE(testsupport::eventually([&] { return !processAlive(interpreter); }, 10000));
        }
        EXPECT_TRUE(testsupport::readFile(out).contains("END -2\n")) << testsupport::readFile(out).toStdString();
        if (!gone)
            ::kill(pid_t(engine), SIGKILL);
        EXPECT_FALSE(QFileInfo::exists(tempDir));
    }
}

TEST_F(EngineSafetyTest, BadTicketsAreRefusedBeforeAnyWork)
{
    const QString in = writeInput(QStringLiteral("ok.ps"), postScript(144, 72, {QStringLiteral("0 setgray 0 0 9 9 rectfill")}));
    struct Case {
        const char* name;
        QString key;
        QString value;
    };
    const QList<Case> cases = {
        {"no resolution", QStringLiteral("Resolution"), QString()},
        {"odd turn", QStringLiteral("Rotate"), QStringLiteral("45")},
        {"page beyond the file", QStringLiteral("Pages"), QStringLiteral("3")},
        {"relative output", QStringLiteral("Output.1.Binary"), QStringLiteral("Rip_001.bin")},
        {"not a number", QStringLiteral("BandHeight"), QStringLiteral("many")},
        {"unknown operation", QStringLiteral("Operation"), QStringLiteral("format")},
        {"trim eats the page", QStringLiteral("Trim"), QStringLiteral("100,0,100,0")},
    };
    for (const Case& c : cases) {
        KivTicket t = ripTicket(in, 72);
        if (c.value.isNull())
            t.remove(c.key);
        else
            t.set(c.key, c.value);
        const EngineResult r = run(t);
        EXPECT_EQ(r.status, -1) << c.name;
        EXPECT_EQ(r.errorNumber(), ERR_TICKET) << c.name << "\n" << r.dump().toStdString();
    }
    // a missing profile is the profile's error
    KivTicket t = ripTicket(in, 72);
    t.set(QStringLiteral("Color.Matching"), QStringLiteral("1"));
    t.set(QStringLiteral("Color.DeviceProfile"), jobFile(QStringLiteral("missing.icc")));
    EXPECT_EQ(run(t).errorNumber(), ERR_PROFILE);
}

} // namespace

// The interpreter sees only the environment the engine gives it, whatever the engine's own
// holds; a raster on standard output adds coreutils' output buffer, preloaded into the
// interpreter, which the engine then starts itself (no stdbuf program between them).
TEST_F(EngineSafetyTest, TheInterpreterRunsWithItsOwnEnvironmentOnly)
{
    const QString seen = i_dir.filePath(QStringLiteral("seen.txt"));
    const QString fake = i_dir.filePath(QStringLiteral("fake-gs"));
    ASSERT_TRUE(testsupport::writeFile(fake, "#!/bin/sh\n{ echo RUN; echo \"ARGS=$*\"; echo \"PARENT=$(cat /proc/$PPID/comm)\"; env; } >> \"" +
                                                 QFile::encodeName(seen) + "\"\nexit 1\n"));
    ASSERT_TRUE(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString conf = i_dir.filePath(QStringLiteral("kivrip.conf"));
    ASSERT_TRUE(testsupport::writeFile(conf, "GsProgram=" + QFile::encodeName(fake) + "\n"));
    const QByteArray oldConf = qgetenv("TOVRA_KIV_CONFIG");
    qputenv("TOVRA_KIV_CONFIG", QFile::encodeName(conf));
    qputenv("TOVRA_TEST_ENGINE_OWN", "1");
    const QString input = writeInput(QStringLiteral("page.ps"), postScript(200, 100, {QStringLiteral("0 0 1 0 setcmykcolor 0 0 50 50 rectfill")}));
    KivTicket analyze = ticket(platform::kivop::ANALYZE, input);
    KivTicket rip = ripTicket(input, 72);
    rip.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("200x100"));
    for (const KivTicket& t : {analyze, rip}) {
        const EngineResult r = run(t);
        EXPECT_EQ(r.status, -1) << r.dump().toStdString(); // the fake interpreter fails
    }
    if (oldConf.isNull())
        qunsetenv("TOVRA_KIV_CONFIG");
    else
        qputenv("TOVRA_KIV_CONFIG", oldConf);
    qunsetenv("TOVRA_TEST_ENGINE_OWN");

    QFile f(seen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One block a start of the interpreter: its arguments, its parent's program, its environment.
    QList<QMap<QByteArray, QByteArray>> starts;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line == "RUN") {
            starts.append(QMap<QByteArray, QByteArray>());
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!starts.isEmpty() && eq > 0)
            starts.last().insert(line.left(eq), line.mid(eq + 1));
    }
    ASSERT_GE(starts.size(), 2);
    const QString library = QStringLiteral("/usr/libexec/coreutils/libstdbuf.so");
    int rasters = 0;
    for (const auto& env : starts) {
        const bool raster = env.value("ARGS").contains("-sOutputFile=- ");
        rasters += raster;
        EXPECT_FALSE(env.contains("TOVRA_TEST_ENGINE_OWN")) << env.value("ARGS").constData();
        EXPECT_FALSE(env.contains("TOVRA_KIV_CONFIG")) << env.value("ARGS").constData();
        EXPECT_EQ(env.value("LC_ALL"), "C");
        EXPECT_TRUE(env.value("TMPDIR").startsWith(QFile::encodeName(workDir()))) << env.value("TMPDIR").constData();
        EXPECT_EQ(env.value("PATH"), "/usr/bin:/bin");
        if (raster && QFileInfo(library).isFile()) {
            EXPECT_EQ(env.value("LD_PRELOAD"), QFile::encodeName(library));
            EXPECT_EQ(env.value("_STDBUF_O"), "1048576");
            EXPECT_EQ(env.value("PARENT"), "kivrip");
        } else if (!raster) {
            EXPECT_FALSE(env.contains("LD_PRELOAD")) << env.value("ARGS").constData();
            EXPECT_FALSE(env.contains("_STDBUF_O")) << env.value("ARGS").constData();
        }
    }
    EXPECT_EQ(rasters, 1) << "the RIP with the page size starts the raster at once";
}
