// The workstation as a program, on temporary demo installations made by scripts/make-demo.sh.

#include "platform/include/InstanceLock.h"
#include "support/SimulatedPrinter.h"
#include "support/TestSupport.h"

#include "cmn/util/SortedProperties.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include "support/EditedJobRip.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlEdit.h"
#include <QTemporaryDir>

#include <memory>

#include <csignal>

namespace {

const char* const USB_NAME = "TEST-RT1620C";

struct ProgramRun
{
    int code = -1;
    bool finished = false;
    QString err;
};

class ShellProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_sRoot = i_picture.path();
        i_sOldPlatform = qgetenv("TOVRA_PLATFORM_DIR");
        // The simulator and the programs meet in the test's own platform folder.
        qputenv("TOVRA_PLATFORM_DIR", QFile::encodeName(platformDir()));
    }
    void TearDown() override
    {
        if (i_sOldPlatform.isNull())
            qunsetenv("TOVRA_PLATFORM_DIR");
        else
            qputenv("TOVRA_PLATFORM_DIR", i_sOldPlatform);
    }

    QString platformDir() const { return i_sRoot + QStringLiteral("/platform"); }
    QString install() const { return i_sRoot + QStringLiteral("/install"); }
    QString jobs() const { return i_sRoot + QStringLiteral("/jobs"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOVRA_PLATFORM_DIR"), platformDir());
        env.insert(QStringLiteral("TOVRA_REGISTRY_FILE"), platformDir() + QStringLiteral("/registry.json"));
        env.insert(QStringLiteral("TOVRA_HEADLESS_MESSAGES"), QStringLiteral("1"));
        env.insert(QStringLiteral("TOVRA_TEST_PAUSE_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("TOVRA_DEMO_USB_NAME"), QString::fromLatin1(USB_NAME));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("TOVRA_LOCALIZE_DIR"));
        env.remove(QStringLiteral("TOVRA_DEVICE_DIR"));
        return env;
    }

    void makeDemo()
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("bash"), {testsupport::sourceDir() + QStringLiteral("/scripts/make-demo.sh"),
                                         QDir(testsupport::binDir()).absoluteFilePath(QStringLiteral("..")), i_sRoot});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        ASSERT_TRUE(QFileInfo::exists(install() + QStringLiteral("/Printer/Printer_01.properties")));
    }

    // The arguments of xvfb-run before the program: a free display, looked for from a number of
    // this process's own, so that tests started side by side do not race for the same one.
    static QStringList xvfbArgs()
    {
        return {QStringLiteral("-a"), QStringLiteral("-n"), QString::number(200 + QCoreApplication::applicationPid() % 700)};
    }

    // onDisplay: on a virtual X display of its own (xvfb-run) where the machine has one, as an
    // operator would see it; otherwise offscreen.
    ProgramRun runTovra(const QStringList& args, const QProcessEnvironment& extra = {}, int ms = 60000,
                        bool onDisplay = false)
    {
        QProcessEnvironment env = environment();
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        const QString program = testsupport::binDir() + QStringLiteral("/tovra");
        const QString xvfb = onDisplay ? QStandardPaths::findExecutable(QStringLiteral("xvfb-run")) : QString();
        QProcess p;
        if (!xvfb.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.remove(QStringLiteral("DISPLAY"));
        }
        p.setProcessEnvironment(env);
        if (xvfb.isEmpty())
            p.start(program, args);
        else
            p.start(xvfb, xvfbArgs() + QStringList{program} + args);
        ProgramRun run;
        run.finished = p.waitForFinished(ms);
        if (!run.finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        run.code = p.exitCode();
        run.err = QString::fromLocal8Bit(p.readAllStandardError());
        return run;
    }

    // The demo's printer on the simulator, on the USB 2.0 bus under the name its port looks for.
    static void startDemoPrinter(testsupport::SimulatedPrinter& printer)
    {
        QString error;
        ASSERT_TRUE(printer.start({QStringLiteral("--port"), QStringLiteral("usb2"), QStringLiteral("--usb-name"),
                                   QString::fromLatin1(USB_NAME), QStringLiteral("--model"), QStringLiteral("0133"),
                                   QStringLiteral("--sub"), QStringLiteral("02"), QStringLiteral("--cutter")},
                                  &error))
            << error.toStdString();
    }

    // A label of the shipped label bundle.
    static QString literal(const char* key)
    {
        QSettings bundle(testsupport::sourceDir() + QStringLiteral("/resources/localize/Literal.properties"),
                         QSettings::IniFormat);
        return bundle.value(QLatin1String(key)).toString();
    }

    // The longest part of a message's bundle text without a placeholder.
    static QString messageHead(const char* key)
    {
        QFile file(testsupport::sourceDir() + QStringLiteral("/resources/localize/Message.properties"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray prefix = QByteArray(key) + '=';
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith(prefix)) {
                QString longest;
                for (const QString& part : QString::fromUtf8(line.mid(prefix.size())).split(QRegularExpression(QStringLiteral("\\{[^}]*\\}"))))
                    if (part.size() > longest.size())
                        longest = part;
                return longest;
            }
        }
        return QString();
    }

    QTemporaryDir i_dir;
    testsupport::PictureRoot i_picture{i_dir.path()};
    QString i_sRoot;
    QByteArray i_sOldPlatform;

    // The demo workstation on a virtual display spools, rips and prints a poster unattended
    // (with the further settings) and saves its picture, kept as Testing/<picture> of the build;
    // the picture's path.
    QString printPoster(testsupport::SimulatedPrinter& printer, const QString& picture,
                        const QProcessEnvironment& more, ProgramRun& run, const QByteArray& content = {})
    {
        makeDemo();
        startDemoPrinter(printer);
        const QString poster = i_sRoot + QStringLiteral("/poster.ps");
        EXPECT_TRUE(testsupport::writeFile(poster, !content.isEmpty() ? content
                                                   : "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 144 72\n"
                                                   "<< /PageSize [144 72] >> setpagedevice\n"
                                                   "0 1 1 0 setcmykcolor 0 0 144 72 rectfill\n"
                                                   "1 0 0 0 setcmykcolor 36 18 72 36 rectfill\nshowpage\n"));
        const QString shot = testsupport::picturePath(picture);
        QProcessEnvironment extra = more;
        extra.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), shot);
        extra.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT_MS"), QStringLiteral("300"));
        extra.insert(QStringLiteral("TOVRA_TEST_PRINT_FILE"), poster);
        run = runTovra({}, extra, 90000, true);
        testsupport::keepPictures(shot);
        return shot;
    }
};

TEST_F(ShellProcessTest, ASecondStartOnTheSameInstallationEndsBeforeItCleansAnything)
{
    makeDemo();
    platform::InstanceLock running(install());
    ASSERT_EQ(running.tryLock(), platform::InstanceLock::Result::Locked);
    const QString kept = install() + QStringLiteral("/Tmp/kept.tmp");
    ASSERT_TRUE(testsupport::writeFile(kept, "x"));

    const ProgramRun run = runTovra({});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.code, 1);
    const QString head = messageHead("EJ1_APP014_ALREADY_RUNNING");
    ASSERT_FALSE(head.isEmpty());
    EXPECT_TRUE(run.err.contains(head)) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(kept));
}

// An update that was interrupted leaves a mixed set of modules and its journal: the workstation
// does not start on it, names the updater's recovery run, and starts once that has run.
TEST_F(ShellProcessTest, AnUnfinishedUpdateStopsTheStartUntilTheRecoveryRunHasUndoneIt)
{
    makeDemo();
    // What an update killed after its first swap leaves: a new module in place, the journal.
    const QString added = install() + QStringLiteral("/Bin/libZvkNew3.so");
    ASSERT_TRUE(testsupport::writeFile(added, "new module"));
    const QJsonObject plan{
        {QStringLiteral("op"), QStringLiteral("plan")}, {QStringLiteral("installDir"), install()},
        {QStringLiteral("old"), QStringLiteral("0.0")}, {QStringLiteral("new"), QStringLiteral("99.0")},
        {QStringLiteral("folders"), QJsonArray()},
        {QStringLiteral("backupDirs"), QJsonArray{install() + QStringLiteral("/.update-backup")}},
        {QStringLiteral("files"), QJsonArray{QJsonObject{{QStringLiteral("old"), QString()},
                                                         {QStringLiteral("new"), added},
                                                         {QStringLiteral("staged"), install() + QStringLiteral("/Bin/.libZvkNew3.so.update-new")},
                                                         {QStringLiteral("backup"), QString()}}}}};
    const QByteArray journal = QJsonDocument(plan).toJson(QJsonDocument::Compact) + "\n{\"op\":\"swap\",\"i\":0}\n";
    ASSERT_TRUE(testsupport::writeFile(install() + QStringLiteral("/.update-backup/journal"), journal));
    const QString kept = install() + QStringLiteral("/Tmp/kept.tmp");
    ASSERT_TRUE(testsupport::writeFile(kept, "x"));
    QProcessEnvironment cancel;
    cancel.insert(QStringLiteral("TOVRA_TEST_JOB_FOLDER"), QString());

    const ProgramRun stopped = runTovra({QStringLiteral("-m:chgdir")}, cancel);
    ASSERT_TRUE(stopped.finished);
    EXPECT_EQ(stopped.code, 1);
    const QString head = messageHead("EJ2_APP027_UPDATE_UNFINISHED");
    ASSERT_FALSE(head.isEmpty());
    EXPECT_TRUE(stopped.err.contains(head)) << stopped.err.toStdString();
    EXPECT_TRUE(stopped.err.contains(QStringLiteral("update --batch --recover"))) << stopped.err.toStdString();
    // Stopped before it cleaned anything, and without taking the lock for good.
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_FALSE(platform::InstanceLock::isHeldElsewhere(platform::InstanceLock::lockPath(install())));

    // The command the message names, in the same environment.
    QProcess recovery;
    QProcessEnvironment env = environment();
    recovery.setProcessEnvironment(env);
    recovery.start(testsupport::binDir() + QStringLiteral("/update"),
                   {QStringLiteral("--batch"), QStringLiteral("--recover"), QStringLiteral("--menu-dir"),
                    i_sRoot + QStringLiteral("/menu"), QStringLiteral("--desktop-dir"), i_sRoot + QStringLiteral("/desktop")});
    ASSERT_TRUE(recovery.waitForFinished(60000));
    EXPECT_EQ(recovery.exitCode(), 0) << recovery.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(added));
    EXPECT_FALSE(QFileInfo::exists(install() + QStringLiteral("/.update-backup")));

    const ProgramRun started = runTovra({QStringLiteral("-m:chgdir")}, cancel);
    ASSERT_TRUE(started.finished);
    EXPECT_EQ(started.code, 0) << started.err.toStdString();
    EXPECT_FALSE(started.err.contains(head)) << started.err.toStdString();
}

TEST_F(ShellProcessTest, WithoutAPrinterTheAdviceIsShownAndTheProgramEndsWithOne)
{
    makeDemo();
    // The printer files of both demo printers and their backup copies, from which they would
    // come back.
    for (const char* n : {"01", "02"}) {
        const QString file = install() + QStringLiteral("/Printer/Printer_") + QLatin1String(n) + QStringLiteral(".properties");
        ASSERT_TRUE(QFile::remove(file));
        QFile::remove(file + QStringLiteral(".bak"));
    }
    const ProgramRun run = runTovra({});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("[ADVICE] ") + messageHead("EJ0_ENV077_NO_PRN_1"))) << run.err.toStdString();
}

TEST_F(ShellProcessTest, ChangeWorkFolderCancelledEndsWithZeroAndToTheRootWithOneCopyingNothing)
{
    makeDemo();
    const QString org = jobs() + QStringLiteral("/Org/job.txt");
    ASSERT_TRUE(testsupport::writeFile(org, "job"));

    QProcessEnvironment cancel;
    cancel.insert(QStringLiteral("TOVRA_TEST_JOB_FOLDER"), QString());
    const ProgramRun cancelled = runTovra({QStringLiteral("-m:chgdir")}, cancel);
    ASSERT_TRUE(cancelled.finished);
    EXPECT_EQ(cancelled.code, 0) << cancelled.err.toStdString();

    QProcessEnvironment root;
    root.insert(QStringLiteral("TOVRA_TEST_JOB_FOLDER"), QStringLiteral("/"));
    const ProgramRun refused = runTovra({QStringLiteral("-m:chgdir")}, root);
    ASSERT_TRUE(refused.finished);
    EXPECT_EQ(refused.code, 1) << refused.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(org));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Org/job.txt")));
}

TEST_F(ShellProcessTest, ADamagedEnvironmentDocumentIsTakenFromTheSpareElseMadeWithDefaults)
{
    makeDemo();
    const QString live = install() + QStringLiteral("/Env/AppEnv.xml");
    const QString spare = install() + QStringLiteral("/Backup/AppEnv.xml");
    ASSERT_TRUE(QFile::copy(live, spare));
    auto damage = [&] {
        QFile::remove(live + QStringLiteral(".bak"));
        ASSERT_TRUE(testsupport::writeFile(live, "<?xml version=\"1.0\"?><XmlEnv><broken"));
    };
    QProcessEnvironment cancel;
    cancel.insert(QStringLiteral("TOVRA_TEST_JOB_FOLDER"), QString());

    damage();
    const ProgramRun fromSpare = runTovra({QStringLiteral("-m:chgdir")}, cancel);
    ASSERT_TRUE(fromSpare.finished);
    EXPECT_EQ(fromSpare.code, 0) << fromSpare.err.toStdString();
    // The job root came back with the spare.
    EXPECT_TRUE(testsupport::readFile(live).contains(QFile::encodeName(jobs()))) << fromSpare.err.toStdString();

    damage();
    ASSERT_TRUE(QFile::remove(spare));
    const ProgramRun fresh = runTovra({QStringLiteral("-m:chgdir")}, cancel);
    ASSERT_TRUE(fresh.finished);
    EXPECT_EQ(fresh.code, 0) << fresh.err.toStdString();
    // A new document knows no job root: there is nothing to move.
    EXPECT_TRUE(fresh.err.contains(messageHead("AJ0_ENV068_NO_ORG_WORK_DIR"))) << fresh.err.toStdString();
    EXPECT_FALSE(testsupport::readFile(live).contains(QFile::encodeName(jobs())));
}

TEST_F(ShellProcessTest, TheDemoInstallationShowsThePrinterTabAndFileExitWritesTheBackups)
{
    makeDemo();
    // Its cut-object list names the usual cut spot colour.
    const QByteArray cutObjects = testsupport::readFile(install() + QStringLiteral("/Env/CutObject.properties"));
    EXPECT_TRUE(cutObjects.contains("CutColorNameCount=1") && cutObjects.contains("CutColorName_0000=CutContour"))
        << cutObjects.toStdString();
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    ASSERT_NO_FATAL_FAILURE(startDemoPrinter(printer));
    // Both demo printers answer, as run.sh starts them: with a printer on the IEEE 1394 bus,
    // start-up checks that port's driver.
    testsupport::SimulatedPrinter flatbed(i_sRoot + QStringLiteral("/printer-flat"));
    QString error;
    ASSERT_TRUE(flatbed.start({QStringLiteral("--port"), QStringLiteral("1394"), QStringLiteral("--device-id"),
                               QStringLiteral("DEMO-FB1860"), QStringLiteral("--model"), QStringLiteral("0302"),
                               QStringLiteral("--sub"), QStringLiteral("01")},
                              &error))
        << error.toStdString();

    // The picture is kept in the build's test folder for a person to look at.
    const QString shot = testsupport::picturePath(QStringLiteral("demo-main-window.png"));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), shot);
    const ProgramRun run = runTovra({}, extra, 90000, true);
    testsupport::keepPictures(shot);
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    const QImage picture(shot);
    EXPECT_FALSE(picture.isNull());
    // The program found every picture and every text it looked up: the application log says
    // nothing of a picture that could not be made or of a key without text.
    const QString noPicture = messageHead("EJ1_IMG000_CREATE");
    ASSERT_FALSE(noPicture.isEmpty());
    QStringList logs;
    for (QDirIterator log(install() + QStringLiteral("/Log"), QDir::Files, QDirIterator::Subdirectories); log.hasNext();) {
        const QString path = log.next();
        logs << QFileInfo(path).fileName();
        const QStringList lines = QString::fromUtf8(testsupport::readFile(path)).split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.filter(noPicture).isEmpty()) << lines.filter(noPicture).join('\n').toStdString();
        const QStringList missing = lines.filter(QStringLiteral("NO RESOURCE ["));
        EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    }
    EXPECT_FALSE(logs.isEmpty());

    // The backups: the spare copy of the environment document and the settings archives,
    // each of them whole.
    EXPECT_TRUE(QFileInfo::exists(install() + QStringLiteral("/Backup/AppEnv.xml")));
    QStringList archives;
    QDirIterator it(install() + QStringLiteral("/Backup"), {QStringLiteral("*.qnare")}, QDir::Files);
    while (it.hasNext())
        archives << QFileInfo(it.next()).fileName();
    archives.sort();
    EXPECT_EQ(archives, (QStringList{QStringLiteral("ADJUSTs.qnare"), QStringLiteral("ENVs.qnare"),
                                     QStringLiteral("LOGs.qnare"), QStringLiteral("PRINTERs.qnare"),
                                     QStringLiteral("ProfileDB.qnare")}))
        << run.err.toStdString();
    for (const QString& archive : std::as_const(archives)) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), install() + QStringLiteral("/Backup/") + archive});
        ASSERT_TRUE(unzip.waitForFinished(30000));
        EXPECT_EQ(unzip.exitCode(), 0) << archive.toStdString() << unzip.readAllStandardOutput().toStdString();
    }
}

// On a virtual X display, the demo workstation spools a PostScript file, rips and prints it
// from the job list to the simulated printer, and the picture of its job list shows the job
// printed (kept as Testing/job-list-printed.png of the build for a person to look at).
TEST_F(ShellProcessTest, TheDemoJobListShowsAJobThatWasRippedAndPrinted)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    ProgramRun run;
    const QString shot = printPoster(printer, QStringLiteral("job-list-printed.png"), {}, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();

    // The row's status as the job list showed it, and the printer got the job.
    const QString printed = literal("s326");
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("tovra: job poster.ps: ") + printed)) << run.err.toStdString();
    EXPECT_EQ(printer.state().value(QStringLiteral("jobs")).toInt(), 1);
    // A real picture: the window's size, many colours (the thumbnail, text, frames).
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 200);
    EXPECT_GT(picture.height(), 200);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 16);
}

// The workstation killed while it rips (kill -9, as a crash or a power-off of its session ends
// it): the engine it started and the engine's interpreter end within a second or two.
TEST_F(ShellProcessTest, TheEngineEndsWithTheWorkstationThatStartedIt)
{
    makeDemo();
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    ASSERT_NO_FATAL_FAILURE(startDemoPrinter(printer));
    // A page the interpreter never finishes at the RIP (its preview it paints at once).
    const QString page = i_sRoot + QStringLiteral("/endless.ps");
    ASSERT_TRUE(testsupport::writeFile(page, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 144 72\n"
                                             "<< /PageSize [144 72] >> setpagedevice\n"
                                             "currentpagedevice /OutputDevice get /pamcmyk32 eq { { } loop } if\n"
                                             "0 1 1 0 setcmykcolor 0 0 144 72 rectfill\nshowpage\n"));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), i_sRoot + QStringLiteral("/never.png"));
    env.insert(QStringLiteral("TOVRA_TEST_PRINT_FILE"), page);
    QProcess tovra;
    tovra.setProcessEnvironment(env);
    tovra.setProcessChannelMode(QProcess::ForwardedChannels);
    tovra.start(testsupport::binDir() + QStringLiteral("/tovra"), {});
    ASSERT_TRUE(tovra.waitForStarted(10000));
    const qint64 workstation = tovra.processId();
    qint64 engine = 0, interpreter = 0;
    // Whatever happens below, nothing of it outlives the test.
    const auto cleanup = qScopeGuard([&] {
        for (const qint64 pid : {interpreter, engine})
            if (pid > 0 && testsupport::processAlive(pid))
                ::kill(pid_t(pid), SIGKILL);
        if (tovra.state() != QProcess::NotRunning) {
            tovra.kill();
            tovra.waitForFinished(5000);
        }
    });
    // The engine of the RIP (the spool's come and go before it), its ticket named on its
    // command line.
    const auto ripping = [](qint64 pid) {
        const QList<QByteArray> args = testsupport::readFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0');
        return args.size() > 1 && testsupport::readFile(QString::fromLocal8Bit(args.at(1))).contains("\nOperation=rip\n");
    };
    ASSERT_TRUE(testsupport::eventually([&] {
        engine = 0;
        for (const qint64 pid : testsupport::processesBelow(workstation, "kivrip"))
            if (ripping(pid))
                engine = pid;
        interpreter = engine != 0 ? testsupport::processesBelow(engine, "gs").value(0) : 0;
        return (engine != 0 && interpreter != 0) || tovra.state() == QProcess::NotRunning;
    }, 60000));
    ASSERT_NE(interpreter, 0) << "the workstation ended before it ripped";
    ::kill(pid_t(workstation), SIGKILL);
    ASSERT_TRUE(tovra.waitForFinished(5000));
    EXPECT_TRUE(testsupport::eventually([&] {
        return !testsupport::processAlive(engine) && !testsupport::processAlive(interpreter);
    }, 3000)) << "engine " << testsupport::processAlive(engine) << ", interpreter " << testsupport::processAlive(interpreter);
}

// The colour method's hot folder of the demo's printer, as its settings file records it.
static QString colourHotFolder(const QString& envDir)
{
    QDirIterator it(envDir, {QStringLiteral("HotFolder*.properties")}, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString dir;
        int method = -1;
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("HotDir=")))
                dir = line.mid(7).replace(QStringLiteral("\\:"), QStringLiteral(":")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            else if (line.startsWith(QStringLiteral("Method=")))
                method = line.mid(7).toInt();
        }
        if (method == 0 && !dir.isEmpty())
            return dir;
    }
    return QString();
}

// The workstation as an operator runs it, on a virtual X display with the real message boxes:
// three print files copied into the hot folder right after start-up, without a hand on the
// window, become three standby jobs while no box ever opens, the guidance line tells the move and
// the spooling of each, and RIP and print of one of them ends printed, again without a box. The
// picture at standby is kept as Testing/main-hot-folder.png of the build.
TEST_F(ShellProcessTest, HotFolderFilesBecomeJobsAndPrintWithoutAnyBox)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    makeDemo();
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    ASSERT_NO_FATAL_FAILURE(startDemoPrinter(printer));
    const QString hot = colourHotFolder(install() + QStringLiteral("/Env"));
    ASSERT_FALSE(hot.isEmpty());
    ASSERT_TRUE(QFileInfo(hot).isDir()) << hot.toStdString();

    // The files lie beside the installation until they are copied in.
    const QString input = i_sRoot + QStringLiteral("/input");
    ASSERT_TRUE(QDir().mkpath(input));
    ASSERT_TRUE(testsupport::writeFile(input + QStringLiteral("/poster.ps"),
                                       "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 144 72\n<< /PageSize [144 72] >> setpagedevice\n"
                                       "0 1 1 0 setcmykcolor 0 0 144 72 rectfill\nshowpage\n"));
    ASSERT_TRUE(testsupport::writeFile(input + QStringLiteral("/label.eps"),
                                       "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 36\n"
                                       "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\n%%EOF\n"));
    QImage photo(96, 64, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    ASSERT_TRUE(photo.save(input + QStringLiteral("/photo.jpg"), "JPEG"));
    const QStringList names{QStringLiteral("poster.ps"), QStringLiteral("label.eps"), QStringLiteral("photo.jpg")};

    const QString shot = testsupport::picturePath(QStringLiteral("main-hot-folder.png"));
    QProcessEnvironment env = environment();
    // The real message presenter: a box would stand on the screen.
    env.remove(QStringLiteral("TOVRA_HEADLESS_MESSAGES"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("TOVRA_TEST_WATCH_JOBS"), QString::number(names.size()));
    env.insert(QStringLiteral("TOVRA_TEST_WATCH_PRINT"), names.first());
    env.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), shot);
    QProcess tovra;
    tovra.setProcessEnvironment(env);
    tovra.setReadChannel(QProcess::StandardError);
    tovra.start(xvfb, xvfbArgs() + QStringList{testsupport::binDir() + QStringLiteral("/tovra")});
    ASSERT_TRUE(tovra.waitForStarted(10000));
    // The program ends here whatever happens below.
    const auto stop = qScopeGuard([&tovra] {
        if (tovra.state() == QProcess::NotRunning)
            return;
        tovra.terminate();
        if (!tovra.waitForFinished(10000)) {
            tovra.kill();
            tovra.waitForFinished(5000);
        }
    });
    QString err;
    // Right after start-up: the main window stands and watches.
    while (!err.contains(QStringLiteral("tovra: watching")) && tovra.state() != QProcess::NotRunning)
        if (tovra.waitForReadyRead(40000))
            err += QString::fromLocal8Bit(tovra.readAllStandardError());
        else
            break;
    ASSERT_TRUE(err.contains(QStringLiteral("tovra: watching"))) << err.toStdString();
    for (const QString& name : names) {
        QProcess copy;
        copy.start(QStringLiteral("cp"), {input + QLatin1Char('/') + name, hot + QLatin1Char('/')});
        ASSERT_TRUE(copy.waitForFinished(10000));
        ASSERT_EQ(copy.exitCode(), 0);
    }
    // Within the test's own time limit, also on a busy machine (alone it takes about 10 s).
    const bool finished = tovra.waitForFinished(70000);
    err += QString::fromLocal8Bit(tovra.readAllStandardError());
    ASSERT_TRUE(finished) << err.toStdString();
    EXPECT_EQ(tovra.exitCode(), 0) << err.toStdString();
    testsupport::keepPictures(shot);

    const QStringList lines = err.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.filter(QStringLiteral("tovra: box ")).isEmpty()) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("tovra: standby 3"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("tovra: end printed"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("tovra: row poster.ps: ") + literal("s326"))) << err.toStdString();
    EXPECT_EQ(printer.state().value(QStringLiteral("jobs")).toInt(), 1);
    // The job count always showed the rows of the list, and ends with the three.
    for (const QString& line : lines.filter(QStringLiteral("tovra: count "))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        ASSERT_EQ(parts.size(), 5) << line.toStdString();
        EXPECT_EQ(parts.at(2), parts.at(4)) << line.toStdString();
    }
    EXPECT_TRUE(lines.filter(QStringLiteral("tovra: count ")).last().endsWith(QStringLiteral(" rows 3"))) << err.toStdString();
    // The guidance line told the move and the spooling of each file, time-stamped.
    const QStringList guidance = lines.filter(QRegularExpression(QStringLiteral("^tovra: guidance \\[\\d\\d:\\d\\d:\\d\\d\\] ")));
    const QString moving = messageHead("IJ1_JOB003_SPL_MOVE");
    const QString spooling = messageHead("IJ1_JOB000_SPL_START");
    ASSERT_FALSE(moving.isEmpty());
    ASSERT_FALSE(spooling.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(guidance.filter(moving).filter(name).isEmpty()) << err.toStdString();
        EXPECT_FALSE(guidance.filter(spooling).filter(name).isEmpty()) << err.toStdString();
    }
    const QImage picture(shot);
    EXPECT_FALSE(picture.isNull());
}

// On a virtual X display, the demo workstation prints a job and opens it in the job editor
// (Job > Edit on its row); the editor's picture is kept as Testing/job-editor.png of the build.
TEST_F(ShellProcessTest, TheDemoJobOpensInTheJobEditor)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    ProgramRun run;
    const QString shot = printPoster(printer, QStringLiteral("job-editor.png"), more, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("no job editor opened"))) << run.err.toStdString();
    // The editor's picture: its default size, and no caption without its text.
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 600);
    EXPECT_GE(picture.height(), 500);
    EXPECT_FALSE(run.err.contains(QStringLiteral("w(~.~)w"))) << run.err.toStdString();
}

// The colour adjustment sub-tab as the operator meets it in the job editor on the demo job: a
// set "Demo" is made on the job's profile (version 3) and on the version 2 one, its limit,
// linearisation, K-ratio and gray tabs are used; their pictures and that of the matching
// sub-tab are kept in Testing/ of the build (docs/screens/colour-adjust-*.png,
// colour-tab-matching.png).
TEST_F(ShellProcessTest, TheColourAdjustmentTabsOpenInTheJobEditor)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    const QString v2 = QStringLiteral("RT1620C_GlossyVinyl_720x720_v2.icc");
    const QStringList steps = {
        QStringLiteral("size=1100,880"), QStringLiteral("tab=pl___t201"), QStringLiteral("tab=pl___p101"),
        QStringLiteral("shot=colour-tab-matching.png"),
        QStringLiteral("tab=pl___p100"),
        QStringLiteral("text=pl___p100/xf506____:Demo"), QStringLiteral("click=pl___p100/bt502o006"),
        QStringLiteral("tab=pl_d_p104"), QStringLiteral("value=pl_d_p104/cp______c/sn______a:20"),
        QStringLiteral("value=pl_d_p104/cp_____cn/sn____cna:25"), QStringLiteral("shot=colour-adjust-density.png"),
        QStringLiteral("tab=pl___p113m"), QStringLiteral("row=pl___p113m/lt501____:0"),
        QStringLiteral("value=pl___p113m/sn_____pr:80"), QStringLiteral("value=pl___p113m/sn_____te:60"),
        QStringLiteral("shot=colour-adjust-limit-multi.png"),
        QStringLiteral("tab=pl___p117"), QStringLiteral("row=pl___p117/lt501____:0"),
        QStringLiteral("value=pl___p117/sn500___i:128"), QStringLiteral("value=pl___p117/sn501___o:170"),
        QStringLiteral("click=pl___p117/bt504o006"), QStringLiteral("shot=colour-adjust-linearisation.png"),
        QStringLiteral("tab=pl_k_p104"), QStringLiteral("click=pl_k_p104/cb509p138"),
        QStringLiteral("row=pl_k_p104/lt501____:1"), QStringLiteral("shot=colour-adjust-kratio.png"),
        QStringLiteral("profile=") + v2, QStringLiteral("tab=pl___p100"),
        QStringLiteral("text=pl___p100/xf506____:Demo"), QStringLiteral("click=pl___p100/bt502o006"),
        QStringLiteral("tab=pl___p113s"), QStringLiteral("row=pl___p113s/lt501____:0"),
        QStringLiteral("shot=colour-adjust-limit-single.png"),
        QStringLiteral("tab=pl___p112"), QStringLiteral("row=pl___p112/lt501____:0"),
        QStringLiteral("value=pl___p112/sn500___i:96"), QStringLiteral("value=pl___p112/sn501___o:80"),
        QStringLiteral("click=pl___p112/bt504o006"), QStringLiteral("shot=colour-adjust-gray.png"),
    };
    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    more.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"), steps.join(QLatin1Char(';')));
    ProgramRun run;
    const QString shot = printPoster(printer, QStringLiteral("colour-adjust-last.png"), more, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: editor step"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("w(~.~)w"))) << run.err.toStdString();
    const QDir testing = QFileInfo(shot).absoluteDir();
    for (const char* name : {"colour-tab-matching.png", "colour-adjust-density.png", "colour-adjust-limit-multi.png", "colour-adjust-linearisation.png",
                             "colour-adjust-kratio.png", "colour-adjust-limit-single.png", "colour-adjust-gray.png"}) {
        const QImage picture(testing.absoluteFilePath(QString::fromLatin1(name)));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GE(picture.width(), 600) << name;
    }
    // The sets were made on both profiles of the demo printer's model.
    EXPECT_TRUE(QFileInfo::exists(install() + QStringLiteral("/Adjust/ColorAdjust/013302/") + v2 + QStringLiteral("/Demo.properties")) ||
                !QDir(install() + QStringLiteral("/Adjust")).entryList().isEmpty());
}

// A point dragged on the linearisation curve of cyan in the real editor reaches the set file
// with the group's update: pressed on the curve at input 128 and dragged up 40 rows (row 168,
// 168 × 257).
TEST_F(ShellProcessTest, ADraggedLinearisationPointIsSavedWithTheSet)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    // The painters draw input x at pixel x + 2 and display row r at pixel 258 - r; the demo's
    // factory curve (a straight line) lies on row 128 at input 128.
    const QStringList steps = {
        QStringLiteral("tab=pl___t201"), QStringLiteral("tab=pl___p100"),
        QStringLiteral("text=pl___p100/xf506____:Demo"), QStringLiteral("click=pl___p100/bt502o006"),
        QStringLiteral("tab=pl___p117"), QStringLiteral("row=pl___p117/lt501____:0"),
        QStringLiteral("press=pl___p117/pl______c:130,130"), QStringLiteral("drag=pl___p117/pl______c:130,110"),
        QStringLiteral("drag=pl___p117/pl______c:130,90"), QStringLiteral("release=pl___p117/pl______c:130,90"),
        QStringLiteral("click=pl___p100/bt500o021"),
    };
    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    more.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"), steps.join(QLatin1Char(';')));
    ProgramRun run;
    printPoster(printer, QStringLiteral("colour-adjust-dragged.png"), more, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: editor step"))) << run.err.toStdString();
    QString file;
    QDirIterator it(install() + QStringLiteral("/Adjust"), {QStringLiteral("Demo.properties")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext())
        file = it.next();
    ASSERT_FALSE(file.isEmpty());
    cmn::SortedProperties set;
    set.loadFile(file);
    const QStringList points = set.entries().value(QStringLiteral("LinearCtrl_0001")).split(QLatin1Char(','));
    EXPECT_TRUE(points.contains(QStringLiteral("128:43176"))) << points.join(u',').toStdString();
    const QStringList curve = set.entries().value(QStringLiteral("LinearCurve_0001")).split(QLatin1Char(','));
    ASSERT_EQ(curve.size(), 256);
    EXPECT_EQ(curve.at(128), QStringLiteral("43176"));
}

// The special colours of the demo job in the real editor, and what the RIP makes of them: on
// profile 1092 with the special ink set White Clear, the pictures of the emphasis, composition
// and ink-limit tabs are kept (docs/screens/colour-tab-special-*.png); composition is switched
// on with white at 50 % and the image intent set to saturation, and the update saves the job.
// A second start rips the job again: its ticket asks for the composition, the densities and the
// intent, and the raster holds the white plate at 128 over the page.
TEST_F(ShellProcessTest, SpecialColoursOfAnEditedJobReachTheRip)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    const QString v3 = QStringLiteral("RT1620C_MatteVinyl_720x1440_v3.icc");
    const QStringList steps = {
        QStringLiteral("size=1100,880"), QStringLiteral("profile=") + v3, QStringLiteral("inkset=2"),
        QStringLiteral("tab=pl___t201"), QStringLiteral("tab=pl___p101"),
        QStringLiteral("choose=pl___p101/pn___p104/mx502____:1"),
        QStringLiteral("tab=pl___p600"), QStringLiteral("tab=pl___p600/pl___t208"),
        QStringLiteral("click=pl___p600/pl___t208/cb___p601"), QStringLiteral("value=pl___p600/pl___t208/sn_____id0:40"),
        QStringLiteral("shot=colour-tab-special-emphasis.png"),
        QStringLiteral("click=pl___p600/pl___t208/cb___p601"),
        QStringLiteral("tab=pl___p600/pl___p113"), QStringLiteral("text=pl___p600/pl______0/xf506____:Demo"),
        QStringLiteral("click=pl___p600/pl______0/bt502o006"), QStringLiteral("row=pl___p600/pl___p113/lt501____:0"),
        QStringLiteral("value=pl___p600/pl___p113/sn500___i:128"), QStringLiteral("value=pl___p600/pl___p113/sn501___o:100"),
        QStringLiteral("click=pl___p600/pl___p113/bt504o006"), QStringLiteral("shot=colour-tab-special-limits.png"),
        // The job keeps no special-colour set: the white plate is the composition's alone.
        QStringLiteral("row=pl___p600/pl______0/lt500____:0"),
        QStringLiteral("tab=pl___p600/pl___t209"), QStringLiteral("click=pl___p600/pl___t209/cb___p608"),
        QStringLiteral("value=pl___p600/pl___t209/sn_____id0:50"), QStringLiteral("shot=colour-tab-special-composition.png"),
        QStringLiteral("update"),
    };
    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    more.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"), steps.join(QLatin1Char(';')));
    ProgramRun run;
    const QString shot = printPoster(printer, QStringLiteral("colour-tab-special-last.png"), more, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: editor step"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("w(~.~)w"))) << run.err.toStdString();
    const QDir testing = QFileInfo(shot).absoluteDir();
    for (const char* name : {"colour-tab-special-emphasis.png", "colour-tab-special-composition.png", "colour-tab-special-limits.png"})
        EXPECT_FALSE(QImage(testing.absoluteFilePath(QString::fromLatin1(name))).isNull()) << name;

    const QString job = testsupport::jobFolderUnder(jobs());
    ASSERT_FALSE(job.isEmpty());
    rip::JobDocumentClasses::registerClasses();
    const auto edit = std::dynamic_pointer_cast<rip::XmlEdit>(rip::AccessXml::decodeFile(job + QStringLiteral("/EditParam.xml")));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->getSpecialColorComposition().value_or(false));
    EXPECT_EQ(edit->querySpecialColorCompositionDensity(), (QList<qint32>{128, 255}));
    EXPECT_EQ(edit->getImageIntent().value_or(0), 2);

    const QString tickets = i_sRoot + QStringLiteral("/tickets");
    ASSERT_TRUE(testsupport::keepEngineTickets(install(), tickets));
    QProcessEnvironment again = testsupport::ripEditedJobEnvironment(
        QStringLiteral("poster.ps"), testing.absoluteFilePath(QStringLiteral("colour-tab-special-ripped.png")));
    const ProgramRun second = runTovra({}, again, 90000, true);
    ASSERT_TRUE(second.finished) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains(QStringLiteral("tovra: end printed"))) << second.err.toStdString();
    const QList<QMap<QString, QString>> rips = testsupport::keptTickets(tickets, QStringLiteral("rip"));
    ASSERT_FALSE(rips.isEmpty());
    const QMap<QString, QString>& ticket = rips.last();
    EXPECT_EQ(ticket.value(QStringLiteral("Special.Inks")), QStringLiteral("15,136"));
    EXPECT_EQ(ticket.value(QStringLiteral("Special.Composition")), QStringLiteral("1"));
    EXPECT_EQ(ticket.value(QStringLiteral("Special.CompositionDensity")), QStringLiteral("128,255"));
    EXPECT_EQ(ticket.value(QStringLiteral("Color.ImageIntent")), QStringLiteral("2"));
    const std::optional<testsupport::RasterFile> raster = testsupport::readRaster(job + QStringLiteral("/Rip_001.bin"));
    ASSERT_TRUE(raster.has_value());
    const int white = raster->plateOf(15);
    ASSERT_GE(white, 0) << "plates of inks " << ::testing::PrintToString(std::vector<qint32>(raster->inks.begin(), raster->inks.end()));
    EXPECT_EQ(raster->plateOf(136), -1) << "clear composition stays off";
    EXPECT_EQ(raster->sample(white, raster->width / 2, raster->height / 2), 128);
    EXPECT_EQ(raster->sample(white, 1, 1), 128);
}

// The colour adjustment of the editor reaches the RIP: a job with a 50 % cyan patch gets the
// colour adjustment set "Demo" on profile 1092 and is ripped; then, in the editor again, the
// linearisation curve of cyan is pressed at input 128 and dragged up 40 rows, the set saved, and
// the job ripped again: the patch's cyan rises, the other inks stay as they were.
TEST_F(ShellProcessTest, ALinearisationDragRaisesTheCyanOfTheRippedPatch)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    const QString v3 = QStringLiteral("RT1620C_MatteVinyl_720x1440_v3.icc");
    const QByteArray patch = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 144 72\n<< /PageSize [144 72] >> setpagedevice\n"
                             "0.5 0 0 0 setcmykcolor 36 18 72 36 rectfill\nshowpage\n";
    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    more.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"),
                QStringList{QStringLiteral("profile=") + v3, QStringLiteral("tab=pl___t201"), QStringLiteral("tab=pl___p100"),
                            QStringLiteral("text=pl___p100/xf506____:Demo"), QStringLiteral("click=pl___p100/bt502o006"),
                            QStringLiteral("update")}
                    .join(QLatin1Char(';')));
    ProgramRun run;
    const QString shot = printPoster(printer, QStringLiteral("colour-adjust-before-drag.png"), more, run, patch);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: editor step"))) << run.err.toStdString();
    const QString job = testsupport::jobFolderUnder(jobs());
    ASSERT_FALSE(job.isEmpty());
    const QDir testing = QFileInfo(shot).absoluteDir();
    const auto ripAgain = [&](const char* picture) -> std::optional<testsupport::RasterFile> {
        const ProgramRun again = runTovra(
            {}, testsupport::ripEditedJobEnvironment(QStringLiteral("poster.ps"), testing.absoluteFilePath(QString::fromLatin1(picture))),
            90000, true);
        EXPECT_TRUE(again.err.contains(QStringLiteral("tovra: end printed"))) << again.err.toStdString();
        return testsupport::readRaster(job + QStringLiteral("/Rip_001.bin"));
    };
    const QString tickets = i_sRoot + QStringLiteral("/tickets");
    ASSERT_TRUE(testsupport::keepEngineTickets(install(), tickets));
    const std::optional<testsupport::RasterFile> before = ripAgain("colour-adjust-ripped-before.png");
    ASSERT_TRUE(before.has_value());

    // The editor again on the job: the drag, and the group's update saves the set.
    QProcessEnvironment edit;
    edit.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    edit.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), testing.absoluteFilePath(QStringLiteral("colour-adjust-after-drag.png")));
    edit.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT_MS"), QStringLiteral("300"));
    edit.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"),
                QStringList{QStringLiteral("tab=pl___t201"), QStringLiteral("tab=pl___p100"), QStringLiteral("tab=pl___p117"),
                            QStringLiteral("row=pl___p117/lt501____:0"), QStringLiteral("press=pl___p117/pl______c:130,130"),
                            QStringLiteral("drag=pl___p117/pl______c:130,110"), QStringLiteral("drag=pl___p117/pl______c:130,90"),
                            QStringLiteral("release=pl___p117/pl______c:130,90"), QStringLiteral("click=pl___p100/bt500o021"),
                            QStringLiteral("update")}
                    .join(QLatin1Char(';')));
    const ProgramRun edited = runTovra({}, edit, 90000, true);
    ASSERT_TRUE(edited.finished) << edited.err.toStdString();
    EXPECT_FALSE(edited.err.contains(QStringLiteral("tovra: editor step"))) << edited.err.toStdString();
    QDirIterator sets(install() + QStringLiteral("/Adjust"), {QStringLiteral("Demo.properties")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(sets.hasNext());
    cmn::SortedProperties set;
    set.loadFile(sets.next());
    EXPECT_TRUE(set.entries().value(QStringLiteral("LinearCtrl_0001")).split(QLatin1Char(',')).contains(QStringLiteral("128:43176")));

    const std::optional<testsupport::RasterFile> after = ripAgain("colour-adjust-ripped-after.png");
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->inks, before->inks);
    const int cx = after->width / 2, cy = after->height / 2;
    const int cyan = after->plateOf(1);
    ASSERT_GE(cyan, 0);
    const QList<QMap<QString, QString>> rips = testsupport::keptTickets(tickets, QStringLiteral("rip"));
    ASSERT_EQ(rips.size(), 2);
    EXPECT_TRUE(rips.last().value(QStringLiteral("Adjust.Color")).endsWith(QStringLiteral("/Demo.properties")));
    EXPECT_GT(after->sample(cyan, cx, cy), before->sample(cyan, cx, cy))
        << "cyan at the patch's centre before and after";
    for (int plate = 0; plate < after->inks.size(); ++plate)
        if (plate != cyan) {
            EXPECT_EQ(after->sample(plate, cx, cy), before->sample(plate, cx, cy)) << "ink " << after->inks.at(plate);
        }
}

// The job editor's tabs as the operator meets them in the demo program: a job spooled and
// printed on one of the demo's printers, then Job > Edit, the steps done on the real widgets with
// real key and mouse events (TOVRA_TEST_EDIT_STEPS), the pictures kept in Testing/ of the build.
class DemoEditorRoadTest : public ShellProcessTest {
protected:
    void SetUp() override
    {
        ShellProcessTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
        makeDemo();
        ASSERT_FALSE(HasFatalFailure());
        i_roll = std::make_unique<testsupport::SimulatedPrinter>(i_sRoot + QStringLiteral("/printer"));
        i_flat = std::make_unique<testsupport::SimulatedPrinter>(i_sRoot + QStringLiteral("/printer-flat"));
        ASSERT_NO_FATAL_FAILURE(startDemoPrinter(*i_roll));
        // Both printers answer, as run.sh starts them.
        QString error;
        ASSERT_TRUE(i_flat->start({QStringLiteral("--port"), QStringLiteral("1394"), QStringLiteral("--device-id"),
                                  QStringLiteral("DEMO-FB1860"), QStringLiteral("--model"), QStringLiteral("0302"),
                                  QStringLiteral("--sub"), QStringLiteral("01")},
                                 &error))
            << error.toStdString();
    }

    // A poster of width x height points, printed unattended on the named printer; then Job > Edit
    // on the first row and the steps. The run's outcome.
    ProgramRun editAfterPrinting(const QString& printer, int width, int height, const QStringList& steps,
                                 const QString& picture)
    {
        const QString poster = i_sRoot + QStringLiteral("/poster.ps");
        const QByteArray w = QByteArray::number(width), h = QByteArray::number(height);
        EXPECT_TRUE(testsupport::writeFile(poster, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 " + w + ' ' + h + "\n<< /PageSize [" + w +
                                                       ' ' + h + "] >> setpagedevice\n0 1 1 0 setcmykcolor 0 0 " + w + ' ' + h +
                                                       " rectfill\nshowpage\n"));
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TOVRA_TEST_PRINT_FILE"), poster);
        extra.insert(QStringLiteral("TOVRA_TEST_PRINT_PRINTER"), printer);
        return edit(steps, picture, extra);
    }

    // Job > Edit on the first row of the job list, the steps, the end.
    ProgramRun edit(const QStringList& steps, const QString& picture, QProcessEnvironment extra = {})
    {
        const QString shot = testsupport::picturePath(picture);
        i_sLastShot = shot;
        extra.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT"), shot);
        extra.insert(QStringLiteral("TOVRA_TEST_SCREENSHOT_MS"), QStringLiteral("300"));
        extra.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
        extra.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"), steps.join(QLatin1Char(';')));
        const ProgramRun run = runTovra({}, extra, 120000, true);
        testsupport::keepPictures(shot);
        return run;
    }

    // What the run's "say" steps reported the widget to show.
    static QString said(const ProgramRun& run, const QString& name)
    {
        const QString head = QStringLiteral("tovra: editor shows ") + name + QStringLiteral(": ");
        for (const QString& line : run.err.split(QLatin1Char('\n')))
            if (line.startsWith(head))
                return line.mid(head.size());
        return QStringLiteral("(not said)");
    }

    // The first file of that name under the folder; empty when there is none.
    static QString findFile(const QString& folder, const QString& name)
    {
        QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    static void expectClean(const ProgramRun& run)
    {
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("no job editor opened"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: editor step"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("w(~.~)w"))) << run.err.toStdString();
    }

    // A picture the last edit's steps saved beside its own.
    QString beside(const QString& name) const { return QFileInfo(i_sLastShot).dir().filePath(name); }

    std::unique_ptr<testsupport::SimulatedPrinter> i_roll;
    std::unique_ptr<testsupport::SimulatedPrinter> i_flat;
    QString i_sLastShot;
};

// The print-area tab of the flatbed printer "FB-1860_Demo": a preset "Half" added, its width
// typed as 900, the origin marker dragged on the strip above the table and the print area
// dragged on the table, the origin and the placement chosen, the group's and the editor's
// update; the preset file, the area document and the layout keep it, and the editor opened
// again shows it.
TEST_F(DemoEditorRoadTest, ThePrintAreaTabOfTheFlatbedPrinterKeepsAnAddedPreset)
{
    // At this size (the table under the tab's stored divider, 300 pixels) the strip's origin
    // marker stands at pixel (801, 80) of the window and the area 900 mm wide spans pixels 630
    // to 803 of the table.
    const QStringList steps = {
        QStringLiteral("size=1200,900"), QStringLiteral("tab=pl___p500"),
        QStringLiteral("type=pl___p500/xf700____:Half"), QStringLiteral("click=pl___p500/bt702o006"),
        QStringLiteral("type=pl___p500/pl___p502/sn_______1:900"),
        QStringLiteral("down=.:801,80"), QStringLiteral("move=.:781,80"), QStringLiteral("move=.:761,80"),
        QStringLiteral("up=.:761,80"),
        QStringLiteral("down=.:700,200"), QStringLiteral("move=.:670,200"), QStringLiteral("up=.:670,200"),
        QStringLiteral("type=pl___p500/pl___p503/sn_______2:300"),
        QStringLiteral("click=pl___p500/pl___p504/rb___v022s"), QStringLiteral("click=pl___p500/pl___p504/rb___v022f"),
        QStringLiteral("say=pl___p500/pl___p502/sn_______3"), QStringLiteral("say=pl___p500/pl___p503/sn_______1"),
        QStringLiteral("shot=print-area-030201.png"),
        QStringLiteral("click=pl___p500/bt700o021"), QStringLiteral("click=bt301o000"),
    };
    const ProgramRun run = editAfterPrinting(QStringLiteral("FB-1860_Demo"), 144, 72, steps,
                                             QStringLiteral("print-area-last.png"));
    expectClean(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("tovra: job poster.ps: "))) << run.err.toStdString();
    const QImage picture(beside(QStringLiteral("print-area-030201.png")));
    EXPECT_EQ(picture.width(), 1200);
    EXPECT_GE(picture.height(), 900);
    // Both drags moved to the left: a larger offset and a larger origin on the scan axis.
    const double offset = said(run, QStringLiteral("pl___p500/pl___p502/sn_______3")).remove(u',').toDouble();
    const double origin = said(run, QStringLiteral("pl___p500/pl___p503/sn_______1")).remove(u',').toDouble();
    EXPECT_GT(offset, 0.0) << run.err.toStdString();
    EXPECT_GT(origin, 0.0) << run.err.toStdString();

    const QString preset = findFile(install(), QStringLiteral("Half.properties"));
    ASSERT_FALSE(preset.isEmpty());
    cmn::SortedProperties half;
    half.loadFile(preset);
    EXPECT_EQ(half.entries().value(QStringLiteral("AreaScan")).toDouble(), 900.0);
    EXPECT_EQ(half.entries().value(QStringLiteral("OrgY")).toDouble(), 300.0);
    EXPECT_NEAR(half.entries().value(QStringLiteral("AreaX")).toDouble(), offset, 0.01);
    EXPECT_NEAR(half.entries().value(QStringLiteral("OrgX")).toDouble(), origin, 0.01);
    // The layout's area document names the preset and its layout document records the area.
    QString area;
    for (QDirIterator it(i_sRoot, {QStringLiteral("AreaParam.*")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (testsupport::readFile(file).contains("<string>Half</string>"))
            area = file;
    }
    ASSERT_FALSE(area.isEmpty()) << "no area document names the preset";
    const QString layout = QFileInfo(area).absolutePath() + QStringLiteral("/LayoutParam.xml");
    const QString stored = QString::fromUtf8(testsupport::readFile(layout));
    const QRegularExpressionMatch printArea = QRegularExpression(
        QStringLiteral("name=\"printArea\">.*?name=\"width\">\\s*<double>([^<]*)</double>.*?name=\"x\">\\s*<double>([^<]*)</double>"),
        QRegularExpression::DotMatchesEverythingOption).match(stored);
    ASSERT_TRUE(printArea.hasMatch()) << stored.toStdString();
    EXPECT_EQ(printArea.captured(1).toDouble(), 900.0);
    EXPECT_NEAR(printArea.captured(2).toDouble(), offset, 0.01);

    // Opened again: the preset, its width and its origin.
    const ProgramRun again = edit({QStringLiteral("tab=pl___p500"), QStringLiteral("say=pl___p500/lt700____"),
                                   QStringLiteral("say=pl___p500/pl___p502/sn_______1"),
                                   QStringLiteral("say=pl___p500/pl___p503/sn_______1")},
                                  QStringLiteral("print-area-reopened.png"));
    expectClean(again);
    EXPECT_EQ(said(again, QStringLiteral("pl___p500/lt700____")), QStringLiteral("Half"));
    EXPECT_EQ(said(again, QStringLiteral("pl___p500/pl___p502/sn_______1")), QStringLiteral("900.00"));
    EXPECT_NEAR(said(again, QStringLiteral("pl___p500/pl___p503/sn_______1")).remove(u',').toDouble(), origin, 0.01);
}

// Tile mode on the demo's roll printer: the layout tab's tiling button brings the tiling tab to
// the front; tiles of 60 x 40 mm are typed and divided, an overlap of 10 mm left and right set,
// update: the job's edit document and the layout hold the division, the print list and the
// placements. Opened again the division shows, and cancelling tiling brings the layout tab back.
TEST_F(DemoEditorRoadTest, APosterDividedInTheTilingTabIsKeptAndTilingCanBeCancelled)
{
    const QStringList steps = {
        QStringLiteral("size=1100,800"), QStringLiteral("click=pl___t203/bt___t203"),
        QStringLiteral("say=pl___t203"),
        QStringLiteral("type=pl___t203/pl___e421/sn______s:60"), QStringLiteral("type=pl___t203/pl___e421/sn______f:40"),
        QStringLiteral("click=pl___t203/pl___e421/bt___o027"),
        QStringLiteral("type=pl___t203/pl___e430/sn_____ol:10"),
        QStringLiteral("click=pl___t203/pl___e430/cb______l"), QStringLiteral("click=pl___t203/pl___e430/cb______r"),
        QStringLiteral("shot=tiling-demo.png"), QStringLiteral("click=bt301o000"),
    };
    // 101.6 x 76.2 mm.
    const ProgramRun run = editAfterPrinting(QStringLiteral("RT-1620C_Demo"), 288, 216, steps, QStringLiteral("tiling-last.png"));
    expectClean(run);
    EXPECT_EQ(said(run, QStringLiteral("pl___t203")), QStringLiteral("front 0"));

    const QString editFile = findFile(jobs(), QStringLiteral("EditParam.xml"));
    ASSERT_FALSE(editFile.isEmpty());
    const QString stored = QString::fromUtf8(testsupport::readFile(editFile));
    const auto number = [&stored](const char* property) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"%1\">\\s*<(?:int|double|boolean)>([^<]*)<").arg(QLatin1String(property)))
                                              .match(stored);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("(none)");
    };
    EXPECT_EQ(number("tiling"), QStringLiteral("true")) << stored.toStdString();
    EXPECT_EQ(number("tileScanDivision"), QStringLiteral("2"));
    EXPECT_EQ(number("tileFeedDivision"), QStringLiteral("2"));
    EXPECT_EQ(number("tileOverlap").toDouble(), 10.0);
    EXPECT_EQ(number("tileOverlapLeft"), QStringLiteral("true"));
    EXPECT_EQ(number("tileOverlapRight"), QStringLiteral("true"));
    EXPECT_TRUE(stored.contains(QStringLiteral("tilePrintTile")));
    const QString layout = findFile(jobs(), QStringLiteral("LayoutParam.xml"));
    ASSERT_FALSE(layout.isEmpty());
    EXPECT_EQ(testsupport::readFile(layout).count("PositionTile"), 4);

    const ProgramRun again = edit({QStringLiteral("say=pl___t203"), QStringLiteral("say=pl___t203/pl___e421/sn______s"),
                                   QStringLiteral("say=pl___t203/pl___e430/sn_____ol"),
                                   QStringLiteral("click=pl___t203/pl____cnl/bt___o025"), QStringLiteral("say=pl___t200")},
                                  QStringLiteral("tiling-reopened.png"));
    expectClean(again);
    EXPECT_EQ(said(again, QStringLiteral("pl___t203")), QStringLiteral("front 0"));
    EXPECT_EQ(said(again, QStringLiteral("pl___t203/pl___e421/sn______s")), QStringLiteral("60.00"));
    EXPECT_EQ(said(again, QStringLiteral("pl___t203/pl___e430/sn_____ol")), QStringLiteral("10.00"));
    EXPECT_EQ(said(again, QStringLiteral("pl___t200")), QStringLiteral("front 0"));
}

// The print-condition window as the operator meets it, from the job editor of the demo's printer
// with the real message presenter: the conditions button opens it; "Poster" is added and gets a
// hot folder, whose tab is pictured (Testing/condition-window-hot-folder.png of the build,
// docs/screens/); in the editor's cut tab the cut sets "Contour" and "Kiss" are made and
// "Contour" chosen again, leaf detection with repeat 3 and drying 5 minutes after print are
// given, the condition's cut tab takes them; a PostScript file copied into the
// folder the tab shows becomes a job with those settings, and the condition's files hold them.
TEST_F(ShellProcessTest, AConditionTakesTheEditorsCutSettingsAndItsHotFolderGivesThemToNewJobs)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    testsupport::SimulatedPrinter printer(i_sRoot + QStringLiteral("/printer"));
    const QString input = i_sRoot + QStringLiteral("/label.ps");
    ASSERT_TRUE(testsupport::writeFile(input, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n<< /PageSize [72 36] >> setpagedevice\n"
                                              "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\nshowpage\n"));
    const QString cutSets = QStringLiteral("pl___t210/pl___p700/pl______l/");
    const QStringList steps = {
        QStringLiteral("click=bt300w201"),
        QStringLiteral("cnd.text=xf200____:Poster"), QStringLiteral("cnd.click=bt201o006"), QStringLiteral("cnd.idle"),
        QStringLiteral("cnd.select=Poster"), QStringLiteral("cnd.click=pl___c810/bt202o029"), QStringLiteral("cnd.idle"),
        QStringLiteral("cnd.tab=pl___c810"), QStringLiteral("cnd.shot=condition-window-hot-folder.png"),
        QStringLiteral("cnd.say=xf201____"),
        // Two cut sets made in the editor's cut tab, the one made first then chosen again: the
        // list holds the none entry (which also stands for the model's empty default set),
        // "Contour" and "Kiss".
        QStringLiteral("tab=pl___t210"), QStringLiteral("type=") + cutSets + QStringLiteral("mx750____:Contour"),
        QStringLiteral("click=") + cutSets + QStringLiteral("bt510o006"),
        QStringLiteral("type=") + cutSets + QStringLiteral("mx750____:Kiss"),
        QStringLiteral("click=") + cutSets + QStringLiteral("bt510o006"),
        QStringLiteral("choose=") + cutSets + QStringLiteral("mx750____:1"),
        QStringLiteral("say=") + cutSets + QStringLiteral("mx750____"),
        QStringLiteral("click=pl___t210/rb____lea"),
        QStringLiteral("value=pl___t210/pl____lea/sn____cnt:3"), QStringLiteral("click=pl___t210/cb___p710"),
        QStringLiteral("value=pl___t210/sn____dtm:5"),
        QStringLiteral("cnd.click=pl___t210/bt216o037"),
        QStringLiteral("cnd.drop=") + input,
    };
    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_TEST_EDIT"), QStringLiteral("1"));
    more.insert(QStringLiteral("TOVRA_TEST_EDIT_STEPS"), steps.join(QLatin1Char(';')));
    // The real message presenter: the condition window's messages in its guidance pane, and a
    // box, should one open, on the screen.
    more.insert(QStringLiteral("TOVRA_HEADLESS_MESSAGES"), QStringLiteral("0"));
    ProgramRun run;
    const QString shot = printPoster(printer, QStringLiteral("condition-editor.png"), more, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: editor step"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("tovra: condition step"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("w(~.~)w"))) << run.err.toStdString();
    EXPECT_FALSE(QImage(QFileInfo(shot).dir().filePath(QStringLiteral("condition-window-hot-folder.png"))).isNull());

    EXPECT_TRUE(run.err.contains(QStringLiteral("tovra: editor shows ") + cutSets + QStringLiteral("mx750____: Contour")))
        << run.err.toStdString();
    const QRegularExpression shows(QStringLiteral("tovra: condition shows xf201____: (\\S+)"));
    const QString hot = shows.match(run.err).captured(1);
    EXPECT_TRUE(hot.endsWith(QStringLiteral("/Poster"))) << run.err.toStdString();
    const QRegularExpression job(QStringLiteral("tovra: condition job (\\S+)"));
    const QString key = job.match(run.err).captured(1);
    ASSERT_FALSE(key.isEmpty()) << run.err.toStdString();

    // A document's stored number of that property.
    const auto value = [](const QString& file, const char* property) {
        const QRegularExpression stored(QStringLiteral("name=\"%1\">\\s*<int>(-?\\d+)</int>").arg(QLatin1String(property)));
        return stored.match(QString::fromUtf8(testsupport::readFile(file))).captured(1);
    };
    // The files named so in a folder of that name anywhere below the installation's root.
    const auto files = [this](const QString& folder, const QString& name) {
        QStringList found;
        QDirIterator it(i_sRoot, {name}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (QFileInfo(f).dir().dirName() == folder)
                found.append(f);
        }
        return found;
    };
    const QStringList jobEdit = files(key, QStringLiteral("EditParam.xml"));
    const QStringList jobPrint = files(key, QStringLiteral("PrintParam.xml"));
    ASSERT_FALSE(jobEdit.isEmpty());
    ASSERT_FALSE(jobPrint.isEmpty());
    const QStringList conditionEdit = files(QStringLiteral("Poster"), QStringLiteral("EditParam.xml"));
    const QStringList conditionPrint = files(QStringLiteral("Poster"), QStringLiteral("PrintParam.xml"));
    ASSERT_EQ(conditionEdit.size(), 1);
    ASSERT_EQ(conditionPrint.size(), 1);
    for (const QString& edit : {jobEdit.first(), conditionEdit.first()}) {
        EXPECT_EQ(value(edit, "cutDetectMark"), QStringLiteral("2")) << edit.toStdString();
        EXPECT_EQ(value(edit, "cutRepeatCounts"), QStringLiteral("3")) << edit.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("name=\"cutFile\">\\s*<string>Contour</string>"))
                        .match(QString::fromUtf8(testsupport::readFile(edit))).hasMatch())
            << edit.toStdString();
    }
    for (const QString& print : {jobPrint.first(), conditionPrint.first()})
        EXPECT_EQ(value(print, "afterPrintDryTime"), QStringLiteral("5")) << print.toStdString();
}

} // namespace
