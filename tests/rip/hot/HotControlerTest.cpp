/*
 * Exercises the hot-folder controller through its life cycle: finding folders from settings files,
 * creating, sharing and renaming them, installing printer queues and updating driver files. The
 * tests read the effects back from disk, from the recorded shares, spooler layers and services,
 * and from the messages shown. Two views of the settings matter throughout: the controller's
 * property object is what it holds in memory, while a newly made property object shows what was
 * saved. Failure tests queue answers in advance, where 0 tries a step again and 1 gives up.
 */
#include "KivHotTestSupport.h"

#include "rip/literal/RegistryLiteral.h"
#include "rip/stat/AppStat.h"

#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

using namespace rip;

namespace {

// Makes a file or folder that even the super-user cannot change; false where the file
// system cannot.
bool immutable(const QString& path, bool on)
{
    // QProcess::execute returns a negative number when the program cannot be started, so a system
    // without the tool answers false just like a refusal.
    return QProcess::execute("chattr", {on ? "+i" : "-i", path}) == 0;
}

// The outside file and print server, installed, recording what it is asked.
class RecordingMaclan final : public PcMaclanControler
{
public:
    // The list stays with the test, so the calls can be read there after the controller has made
    // them.
    explicit RecordingMaclan(QStringList* calls) : i_calls(calls) {}
    bool isInstalled() override { return true; }
    bool addShareFolder(PropHotFolder& p) override { return note("addShareFolder", p); }
    bool removeShareFolder(PropHotFolder& p) override { return note("removeShareFolder", p); }
    // The printer-description calls succeed unrecorded, so the lists compared below hold folder
    // and spooler calls alone.
    bool addSharePpdFolder() override { return true; }
    bool removeSharePpdFolder() override { return true; }
    bool addSpooler(PropHotFolder& p) override { return note("addSpooler", p); }
    bool removeSpooler(PropHotFolder& p) override { return note("removeSpooler", p); }
    // Switched on in the middle of a test to make the four recorded operations fail from then on.
    bool fail = false;

private:
    // Records first and answers afterwards, so a failing call can still be found in the list.
    bool note(const char* what, PropHotFolder& p)
    {
        *i_calls << QStringLiteral("%1 %2").arg(what).arg(p.getHotNo());
        return !fail;
    }
    QStringList* i_calls;
};

} // namespace

class HotControlerTest : public KivHotTest
{
protected:
    // Settings files of those numbers, written before the controller is made.
    void settingsFiles(const QList<qint32>& numbers)
    {
        for (const qint32 n : numbers) {
            PropHotFolder p(n);
            ASSERT_TRUE(p.saveProperty()) << n;
        }
    }
    QString settingsPath(qint32 n) const { return i_env->queryEnvDir_() + PropHotFolder::getFileName(n); }
};

// ------------------------------------------------------------------ numbers and discovery

TEST_F(HotControlerTest, FoldersAreFoundFromSettingsFilesAndLoneBackups)
{
    settingsFiles({1, -2, 5});
    ASSERT_TRUE(QFile::remove(settingsPath(5)));
    // Saving has left a backup copy beside the settings, and that copy alone must be enough to
    // find number 5.
    ASSERT_TRUE(QFileInfo::exists(settingsPath(5) + ".bak"));
    // A file holding nothing but this version line does not count as a hot folder, so number 3 is
    // not listed below.
    ASSERT_TRUE(testsupport::writeFile(i_env->queryEnvDir_() + "HotFolder_3.properties", "_VERSION=2.00\n"));
    // The numbers come in ascending order, negative ones first.
    EXPECT_EQ(ctlr().getHotNumbers(), (QList<qint32>{-2, 1, 5}));
    EXPECT_TRUE(QFileInfo::exists(settingsPath(5))) << "the backup copy was not restored";
    EXPECT_EQ(ctlr().getProperty(-2)->getInteger("Method"), 3);
    EXPECT_EQ(ctlr().getProperty(3), nullptr);
}

TEST_F(HotControlerTest, NewNumbersRunOutAtTheirLimits)
{
    AppStat::getInstance().setPackageDesc("tovra");
    struct Case {
        QList<qint32> used;
        std::optional<qint32> port;
        std::optional<qint32> vxlPort;
    };
    QList<qint32> all;
    for (qint32 n = 1; n <= 29; ++n)
        all << n;
    // The lowest gap is filled first: with 1, 2 and 4 taken the next port is 3, and with -1 and -3
    // taken the next data number is -2. Ports end at 29, data numbers at -4, and after that the
    // result is empty.
    const Case cases[] = {
        {{}, 1, -1},
        {{1, 2, 4, -1, -3}, 3, -2},
        {all.mid(0, 28) + QList<qint32>{-1, -2, -3}, 29, -4},   // the last of each is given out
        {all + QList<qint32>{-1, -2, -3, -4}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The pattern also catches the backup copies. If they stayed, the numbers of the previous
        // row would be found again.
        for (const QString& f : QDir(i_env->queryEnvDir()).entryList({"HotFolder*"}))
            QFile::remove(i_env->queryEnvDir_() + f);
        settingsFiles(c.used);
        // Dropping the controller makes the next call create one that reads the settings files of
        // this row.
        i_ctlr.reset();
        EXPECT_EQ(ctlr().getNewPort(), c.port) << c.used.size();
        EXPECT_EQ(ctlr().getNewVxlPort(), c.vxlPort) << c.used.size();
    }
    // The limit of the negative numbers agrees with the four printers of this package.
    EXPECT_EQ(AppStat::getInstance().getMaxPrinter(), 4);
}

// ------------------------------------------------------------------ folders and shares

TEST_F(HotControlerTest, AFolderIsMadeSavedAndWatched)
{
    // The arguments are the condition name, the method and the printer number, as the stored
    // values below confirm.
    const qint32 n = addHot("Banners", 1, 2);
    EXPECT_TRUE(QFileInfo(hotDir("Banners")).isDir());
    EXPECT_EQ(quiet().filter(hotDir("Banners")).size(), 1) << quiet().join("|").toStdString();
    PropHotFolder stored(n);
    EXPECT_EQ(stored.getString("HotDir"), hotDir("Banners"));
    EXPECT_EQ(stored.getInteger("PrinterNo"), 2);
    EXPECT_EQ(stored.getInteger("Method"), 1);
    EXPECT_EQ(stored.getString("Condition"), "Banners");
    EXPECT_NE(ctlr().getObserver(n), nullptr);
    EXPECT_EQ(ctlr().getCondition(n), "Banners");
    EXPECT_EQ(ctlr().getMethod(n), 1);
    // A changed condition is written at once, so the new object on the next line already reads it.
    EXPECT_TRUE(ctlr().setCondition(n, "Flags"));
    EXPECT_EQ(PropHotFolder(n).getString("Condition"), "Flags");
}

TEST_F(HotControlerTest, AConditionNameThatLeavesTheHotRootGetsNoFolder)
{
    // Covers a step upwards, a nested path, the parent itself and an empty name. Each is refused
    // with one warning, which gives the four counted at the end.
    for (const char* name : {"../escape", "a/b", "..", ""}) {
        EXPECT_FALSE(ctlr().addFolder(1, 1, 0, name, "x")) << name;
        EXPECT_FALSE(ctlr().isExistPort(1)) << name;
    }
    // One level above the hot root is where the first name would have landed.
    EXPECT_FALSE(QFileInfo::exists(i_dir.filePath("install/escape")));
    EXPECT_EQ(shown(MsgKind::Warning).size(), 4);
}

TEST_F(HotControlerTest, WithWatchingOffStartingAllWatchesNothing)
{
    // Switched off before the folder is added, since adding one would otherwise start its watcher.
    ctlr().setMonitoring(false);
    const qint32 n = addHot();
    // Starting still answers true, because having nothing to watch is no failure.
    EXPECT_TRUE(ctlr().startAllFolder());
    EXPECT_EQ(ctlr().getObserver(n), nullptr);
}

TEST_F(HotControlerTest, AShareIsSavedAtOnceAndRemoved)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addShareFolder(n, "POSTERS"));
    EXPECT_EQ(PropHotFolder(n).getString("HotShare"), "POSTERS") << "the share name lived only in memory";
    EXPECT_EQ(shares().value("posters").toObject().value("path").toString(), hotDir());
    ASSERT_TRUE(ctlr().removeShareFolder(n));
    EXPECT_TRUE(shares().isEmpty());
    EXPECT_EQ(quiet().filter(hotDir()).size(), 3); // created, shared, unshared
}

TEST_F(HotControlerTest, TheMacSideOnlyServesEditableFolders)
{
    QStringList calls;
    PcMaclanControler::setInstance(std::make_unique<RecordingMaclan>(&calls));
    // Method 0 makes a folder that the Mac side serves, method 3 a printer-data folder that it
    // must not see.
    const qint32 color = addHot("Posters", 0);
    const qint32 vxl = addHot("Data", 3);
    ASSERT_TRUE(ctlr().addShareFolder(color, "POSTERS"));
    ASSERT_TRUE(ctlr().addShareFolder(vxl, "DATA"));
    ASSERT_TRUE(ctlr().addAllPrinter());
    // The first entry comes from sharing the colour folder, the other three from registering all
    // printers. The data folder leaves no entry at all.
    EXPECT_EQ(calls, (QStringList{"addShareFolder 1", "addShareFolder 1", "addSpooler 1", "addSpooler 1"}));
    EXPECT_EQ(layer("printers"), QStringList{"ZVK_01"}) << "a printer-data folder got a queue";

    // The cast holds because this test installed the recording instance itself.
    static_cast<RecordingMaclan&>(PcMaclanControler::getInstance()).fail = true;
    EXPECT_FALSE(ctlr().addPrinter(color)) << "a failed Mac spooler was reported as success";
}

TEST_F(HotControlerTest, EmptyingAFolderThatFailsKeepsItWatched)
{
    const qint32 n = addHot();
    drop("kept.tmp");
    const QString stuck = hotDir() + "/kept.tmp";
    // An immutable file cannot be deleted even with full rights, which makes the failure certain.
    if (!immutable(stuck, true))
        GTEST_SKIP() << "the file system keeps no immutable files";
    EXPECT_FALSE(ctlr().removeFiles(n));
    // Made changeable again before the checks, so that neither a failed check nor the cleanup is
    // left with an undeletable file.
    immutable(stuck, false);
    EXPECT_EQ(shown(MsgKind::Warning), QStringList{text("EJ1_HOT017_REMOVE_IN", hotDir())});
    EXPECT_NE(ctlr().getObserver(n), nullptr) << "the failed step left the folder unwatched";

    EXPECT_TRUE(ctlr().removeFiles(n));
    // Success ends the watch, whereas the failure above had to leave it running.
    EXPECT_EQ(ctlr().getObserver(n), nullptr);
    EXPECT_TRUE(QDir(hotDir()).isEmpty());
}

TEST_F(HotControlerTest, RemovingAFolderForgetsItWithItsSettings)
{
    const qint32 n = addHot();
    drop("left.ps.tmp");
    ASSERT_TRUE(ctlr().removeFolder(n));
    EXPECT_FALSE(QFileInfo::exists(hotDir()));
    EXPECT_FALSE(QFileInfo::exists(settingsPath(n)));
    // The backup has to go too; as the discovery test shows, a lone backup would bring the folder
    // back.
    EXPECT_FALSE(QFileInfo::exists(settingsPath(n) + ".bak"));
    EXPECT_FALSE(ctlr().isExistPort(n));
    EXPECT_EQ(ctlr().getObserver(n), nullptr);
    // A number that is no longer known is answered with false.
    EXPECT_FALSE(ctlr().removeFolder(n));
}

// A rename touches five places: the folder, its settings, the share, the address in the printer
// port and the watcher. If one kept the old path, files would be sent to a folder that no longer
// exists.
TEST_F(HotControlerTest, RenamingAFolderMovesItsShareAndPortAndWatch)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addShareFolder(n, "POSTERS"));
    ASSERT_TRUE(ctlr().addPrinter(n));
    ASSERT_TRUE(ctlr().renameFolder(n, "Large posters"));
    const QString moved = hotDir("Large posters");
    EXPECT_TRUE(QFileInfo(moved).isDir());
    EXPECT_FALSE(QFileInfo::exists(hotDir()));
    EXPECT_EQ(PropHotFolder(n).getString("HotDir"), moved);
    EXPECT_EQ(shares().value("posters").toObject().value("path").toString(), moved);
    const QUrl uri(spooler().value("ports").toObject().value("QNP_MON01").toObject().value("uri").toString());
    // The path is decoded first because the blank in the new name is escaped inside the address.
    EXPECT_TRUE(uri.path(QUrl::FullyDecoded).endsWith("/Large posters")) << uri.toString().toStdString();
    // The back end learns the names the folder ignores with the folder.
    const auto words = i_env->getIgnoreHotDetectionWords();
    ASSERT_TRUE(words);
    // The address carries one ignore entry for each word, in the order of the environment's list.
    EXPECT_EQ(QUrlQuery(uri).allQueryItemValues("ignore", QUrl::FullyDecoded), QStringList(words->cbegin(), words->cend()));
    ASSERT_NE(ctlr().getObserver(n), nullptr);
    // A file dropped at the new place proves that the watcher follows the move and does not merely
    // exist.
    drop("after.ps", "%!PS\n", "Large posters");
    EXPECT_TRUE(i_rec->waitFor(1, 5000));
}

TEST_F(HotControlerTest, ARenameThatFailsPutsBackTheWatchAndTheShare)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addShareFolder(n, "POSTERS"));
    ASSERT_TRUE(QDir().mkpath(hotDir("Taken")));

    // An existing target is refused with a plain notice and no question, so no answer has to be
    // queued.
    EXPECT_FALSE(ctlr().renameFolder(n, "Taken"));
    EXPECT_EQ(shown(MsgKind::Info), QStringList{text("IJ1_DIR003_EXIST", hotDir("Taken"))});
    EXPECT_NE(ctlr().getObserver(n), nullptr);
    EXPECT_EQ(PropHotFolder(n).getString("HotDir"), hotDir());

    // The folder cannot be renamed: the share it lost comes back.
    if (!immutable(i_env->queryHotRootDir(), true))
        GTEST_SKIP() << "the file system keeps no immutable folders";
    // The single answer 1 gives up at the first question.
    i_presenter->addAnswers({1});
    const bool renamed = ctlr().renameFolder(n, "Other");
    // The flag is cleared before any check, as the test folder could not be removed otherwise.
    immutable(i_env->queryHotRootDir(), false);
    EXPECT_FALSE(renamed);
    // The share must point at the old folder again, since that is where the files still are.
    EXPECT_EQ(shares().value("posters").toObject().value("path").toString(), hotDir());
    EXPECT_NE(ctlr().getObserver(n), nullptr);
    EXPECT_TRUE(QFileInfo(hotDir()).isDir());
}

TEST_F(HotControlerTest, ADeclinedPortChangeLeavesTheSettingsWithTheMovedFolder)
{
    const qint32 n = addHot();
    // No queue was installed, so its port cannot be pointed at the new folder.
    i_presenter->addAnswers({0, 1});
    // The answer is false although the folder itself has moved. The answers 0 and 1 make two
    // attempts at the port, hence two questions. The settings must then name the moved folder, or
    // the watcher would look for the old one.
    EXPECT_FALSE(ctlr().renameFolder(n, "Moved"));
    EXPECT_EQ(asked().size(), 2);
    EXPECT_TRUE(asked().first().startsWith(text("EJ1_HOT001_CHANGE", "QNP_MON01")));
    EXPECT_EQ(PropHotFolder(n).getString("HotDir"), hotDir("Moved"));
    EXPECT_NE(ctlr().getObserver(n), nullptr);
}

TEST_F(HotControlerTest, RenamingAQueue)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addPrinter(n));
    const QString key = QString::fromLatin1(RegistryLiteral::RKEY_PRINTER_) + "ZVK_01";
    // Gives the old queue a registry entry, so that its removal during the rename can be observed.
    ASSERT_EQ(RegistryAccess::getInstance()->setSzEntry(RegistryLiteral::HKEY_LOCAL_MACHINE, key, "Driver", "x"), 0);
    ASSERT_TRUE(ctlr().renamePrinter(n, "Posters", "ZVK_POSTERS", "POSTERS_SHARED"));
    EXPECT_EQ(layer("printers"), QStringList{"ZVK_POSTERS"});
    EXPECT_FALSE(RegistryAccess::getInstance()->isExistKey(RegistryLiteral::HKEY_LOCAL_MACHINE, key));
    EXPECT_EQ(PropHotFolder(n).getString("PrinterName"), "ZVK_POSTERS");

    // A queue that cannot be renamed keeps its names in the settings too.
    ASSERT_TRUE(ctlr().removePrinter(n));
    i_presenter->addAnswers({1});
    EXPECT_FALSE(ctlr().renamePrinter(n, "Other", "ZVK_OTHER", "OTHER_SHARED"));
    EXPECT_TRUE(asked().first().startsWith(MsgLocalizer::getInstance().getFormatString("EJ2_DRV003_RENAME", "ZVK_POSTERS", "ZVK_OTHER")));
    // The names are read from the controller's own object here, so a new name left behind in
    // memory would show.
    EXPECT_EQ(ctlr().getProperty(n)->queryPrinterName(), "ZVK_POSTERS");
    EXPECT_EQ(ctlr().getProperty(n)->querySharedPrinterName(), "POSTERS_SHARED");
}

// ------------------------------------------------------------------ printer-description folder and spooler

TEST_F(HotControlerTest, UnsharingThePrinterDescriptionFolderKeepsItsFiles)
{
    // A foreign file and a subfolder stand beside the description file, so removing the share by
    // emptying the folder would be noticed.
    ASSERT_TRUE(testsupport::writeFile(i_env->queryPpdDir() + "/notes.txt", "x"));
    ASSERT_TRUE(QDir().mkpath(i_env->queryPpdDir() + "/old"));
    ASSERT_TRUE(ctlr().addSharePpdFolder());
    EXPECT_EQ(shares().value("ppd").toObject().value("path").toString(), i_env->queryPpdDir());
    ASSERT_TRUE(ctlr().removeSharePpdFolder());
    EXPECT_TRUE(shares().isEmpty());
    for (const QString& f : {QString(PPD), QString("notes.txt"), QString("old")})
        EXPECT_TRUE(QFileInfo::exists(i_env->queryPpdDir() + "/" + f)) << f.toStdString();
}

TEST_F(HotControlerTest, ARestartWhoseStopFailsStartsNothing)
{
    // The recorded service is told to refuse ten stops. The restart has to report that and leave
    // the service running.
    setService(QJsonObject{{"displayName", "Print Spooler"}, {"running", true}, {"stopFailures", 10}});
    EXPECT_FALSE(ctlr().restartSpooler());
    EXPECT_EQ(shown(MsgKind::Warning), QStringList{text("EJ1_SVC001_STOP_SERVICE", "Print Spooler")});
    EXPECT_TRUE(service().value("running").toBool());
    setService(QJsonObject{{"displayName", "Print Spooler"}, {"running", true}});
    EXPECT_TRUE(ctlr().restartSpooler());
}

// ------------------------------------------------------------------ printer queues

TEST_F(HotControlerTest, AQueueIsInstalledLayerByLayerAndSaved)
{
    ctlr().setMonitoring(false);
    const qint32 n = addHot();
    // The file is deleted so that its return proves that a new installation saves the settings.
    ASSERT_TRUE(QFile::remove(settingsPath(n)));
    clearMessages();
    ASSERT_TRUE(ctlr()._addPrinter(n));
    // The order matters: a port needs its monitor, and the queue needs both port and driver.
    EXPECT_EQ(quiet(), (QStringList{text("IJ1_MON006_CREATE", "ZVK QNP Port"), text("IJ1_PRT008_CREATE", "QNP_MON01"),
                                    text("IJ1_DRV007_CREATE", "ZVK_01"), text("IJ1_PRN009_CREATE", "ZVK_01")}));
    EXPECT_EQ(layer("monitors"), QStringList{"ZVK QNP Port"});
    EXPECT_EQ(layer("ports"), QStringList{"QNP_MON01"});
    EXPECT_EQ(layer("printers"), QStringList{"ZVK_01"});
    EXPECT_TRUE(QFileInfo::exists(driverFile()));
    EXPECT_TRUE(service().value("running").toBool());
    EXPECT_TRUE(QFileInfo::exists(settingsPath(n)));

    // Everything there: nothing made, nothing saved.
    ASSERT_TRUE(QFile::remove(settingsPath(n)));
    clearMessages();
    ASSERT_TRUE(ctlr()._addPrinter(n));
    EXPECT_TRUE(quiet().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(settingsPath(n)));
}

TEST_F(HotControlerTest, ABindingKeepsTheNamesItGaveAlsoWhenTheQueueWasThere)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addPrinter(n));
    // Changed in the controller's memory only, with the queue already installed. Unlike the layer
    // step in the previous test, the full call has to save even when it finds nothing to install.
    ctlr().getProperty(n)->set(QString("SharedPrinter"), QString("$Posters"));
    ASSERT_TRUE(ctlr().addPrinter(n));
    EXPECT_EQ(PropHotFolder(n).getString("SharedPrinter"), "$Posters") << "the name lived only in memory";
}

TEST_F(HotControlerTest, AQueueIsRemovedInReverseAndTheMonitorStays)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addPrinter(n));
    clearMessages();
    ASSERT_TRUE(ctlr().removePrinter(n));
    // Queue, driver and port go in the reverse of their creation, so nothing is removed while a
    // later layer still uses it.
    EXPECT_EQ(quiet().filter("Removing"), (QStringList{text("IJ1_PRN010_REMOVE", "ZVK_01"), text("IJ1_DRV008_REMOVE", "ZVK_01"),
                                                       text("IJ1_PRT009_REMOVE", "QNP_MON01")}));
    EXPECT_TRUE(layer("printers").isEmpty());
    EXPECT_TRUE(layer("ports").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(driverFile()));
    // The monitor is shared by the ports of all hot folders and therefore survives the removal of
    // one queue.
    EXPECT_EQ(layer("monitors"), QStringList{"ZVK QNP Port"});
    EXPECT_EQ(ctlr().getObserver(n), nullptr);
    // Nothing left to remove: only the watcher, the Mac spooler and the save.
    clearMessages();
    // Removing twice succeeds, as layers that are already gone are skipped without a message.
    EXPECT_TRUE(ctlr().removePrinter(n));
    EXPECT_TRUE(quiet().filter("Removing").isEmpty());
}

TEST_F(HotControlerTest, AnsweringNoAbandonsTheQueueAndStartsTheSpoolerAgain)
{
    const qint32 n = addHot();
    // A port name the spooler refuses.
    ctlr().getProperty(n)->set(QString("PortName"), QString("../port"));
    // Tries once more and then gives up, which is why the port message appears twice below.
    i_presenter->addAnswers({0, 1});
    EXPECT_FALSE(ctlr().addPrinter(n));
    ASSERT_EQ(asked().size(), 2);
    EXPECT_EQ(asked().first(), MsgIssue::concat(text("EJ1_PRT004_CREATE", "../port"),
                                                MsgLocalizer::getInstance().getString("CJ0_MSC001_RETRY")));
    EXPECT_TRUE(service().value("running").toBool()) << "the spooler was left stopped";
    EXPECT_TRUE(layer("printers").isEmpty());
    EXPECT_EQ(quiet().filter("Creating the port").size(), 2);
}

TEST_F(HotControlerTest, RemovingAllQueuesTakesTheMonitorAlsoWithoutHotFolderOne)
{
    const qint32 one = addHot("One");
    const qint32 two = addHot("Two");
    ASSERT_EQ(one, 1);
    ASSERT_TRUE(ctlr().addPrinter(one) && ctlr().addPrinter(two));
    // Takes number 1 away, so the monitor has to be removed with the help of number 2.
    ASSERT_TRUE(ctlr().removePrinter(one) && ctlr().removeFolder(one));
    drop("waiting.tmp", "%!PS\n", "Two");
    EXPECT_TRUE(ctlr().removeAllPrinter());
    EXPECT_TRUE(layer("printers").isEmpty());
    EXPECT_TRUE(layer("ports").isEmpty());
    EXPECT_TRUE(layer("monitors").isEmpty()) << "the monitor stayed for want of hot folder 1";
    EXPECT_FALSE(inHot("waiting.tmp", "Two")) << "removing the driver installation empties the folders";
}

TEST_F(HotControlerTest, RemovingAllQueuesWithoutHotFoldersLeavesTheMonitor)
{
    // This object is never saved, so number 7 is no hot folder to the controller and just serves
    // to register the monitor.
    PropHotFolder any(7);
    ASSERT_EQ(KivPsDriver::getInstance().addMonitor(i_env.get(), any), 0);
    // With no folder to work through, the call succeeds and leaves the monitor in place.
    EXPECT_TRUE(ctlr().removeAllPrinter());
    EXPECT_EQ(layer("monitors"), QStringList{"ZVK QNP Port"});
}

TEST_F(HotControlerTest, StartUpRegistersEveryQueueAndRepairsTheFolders)
{
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addShareFolder(n, "POSTERS"));
    const qint32 vxl = addHot("Data", 3);
    // The controller is dropped, and folders and shares are deleted behind its back. Only the
    // settings files remain for the next controller to rebuild from.
    i_ctlr.reset();
    QDir(hotDir()).removeRecursively();
    QDir(hotDir("Data")).removeRecursively();
    QFile::remove(i_dir.filePath("shares.json"));
    ASSERT_TRUE(ctlr().addAllPrinter());
    EXPECT_TRUE(QFileInfo(hotDir()).isDir());
    EXPECT_TRUE(QFileInfo(hotDir("Data")).isDir());
    // The share returns from its saved name, although the file of shares was gone.
    EXPECT_EQ(shares().keys(), QStringList{"posters"});
    EXPECT_EQ(layer("printers"), QStringList{"ZVK_01"});
    EXPECT_EQ(ctlr().getProperty(vxl)->getInteger("Method"), 3);
}

// ------------------------------------------------------------------ driver files

class DriverUpdateTest : public HotControlerTest
{
protected:
    void SetUp() override
    {
        HotControlerTest::SetUp();
        for (const char* f : {"QnpMon.dll", "QnpMonUi.dll", "PSCRIPT5.dll", "PS5UI.dll", "PSCRIPT.hlp"})
            ASSERT_TRUE(testsupport::writeFile(i_env->queryDriverDir_() + f, QByteArray("source of ") + f));
        ASSERT_TRUE(QDir().mkpath(i_env->getSystem32Directory()));
        ASSERT_TRUE(QDir().mkpath(i_dir.filePath("drivers")));
    }

    // Every target as the installation ships it.
    void installAll()
    {
        for (const char* f : {"QnpMon.dll", "QnpMonUi.dll"})
            ASSERT_TRUE(QFile::copy(i_env->queryDriverDir_() + f, i_env->getSystem32Directory_() + f));
        for (const char* f : {"PSCRIPT5.dll", "PS5UI.dll", "PSCRIPT.hlp"})
            ASSERT_TRUE(QFile::copy(i_env->queryDriverDir_() + f, i_dir.filePath("drivers/") + f));
        ASSERT_TRUE(QFile::copy(i_env->queryPpdDir_() + PPD, driverFile()));
        // Copies keep no times: make the targets as new as the sources.
        for (const char* f : {"QnpMon.dll", "QnpMonUi.dll"})
            age(i_env->getSystem32Directory_() + f, 0);
    }

    QString target(const char* f) const { return i_dir.filePath("drivers/") + f; }
};

TEST_F(DriverUpdateTest, NothingToDoWhenEveryFileIsThereAndCurrent)
{
    installAll();
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addPrinter(n));
    EXPECT_TRUE(kiv().updateDriver());
    // An update that replaces files removes the queues, so a queue still present shows that
    // nothing was touched.
    EXPECT_EQ(layer("printers"), QStringList{"ZVK_01"}) << "the queues were removed for nothing";
}

TEST_F(DriverUpdateTest, AMissingDriverFileBringsEveryDriverFileAndNothingElse)
{
    installAll();
    // Watching is off so that the file dropped below stays in the folder and is not spooled.
    ctlr().setMonitoring(false);
    const qint32 n = addHot();
    ASSERT_TRUE(ctlr().addPrinter(n));
    ASSERT_TRUE(QFile::remove(target("PS5UI.dll")));
    // These two exist but hold other content. One absent driver file is enough to have all three
    // copied again.
    for (const char* f : {"PSCRIPT5.dll", "PSCRIPT.hlp"})
        ASSERT_TRUE(testsupport::writeFile(target(f), "old"));
    // The system file differs in content but is as new as its source, and it must stay: its age
    // counts, not its bytes.
    ASSERT_TRUE(testsupport::writeFile(i_env->getSystem32Directory_() + "QnpMon.dll", "installed"));
    age(i_env->getSystem32Directory_() + "QnpMon.dll", 0);
    drop("unspooled.ps");

    EXPECT_TRUE(kiv().updateDriver());
    for (const char* f : {"PSCRIPT5.dll", "PS5UI.dll", "PSCRIPT.hlp"})
        EXPECT_EQ(testsupport::readFile(target(f)), QByteArray("source of ") + f) << f;
    EXPECT_EQ(testsupport::readFile(i_env->getSystem32Directory_() + "QnpMon.dll"), "installed");
    EXPECT_TRUE(layer("printers").isEmpty()) << "start-up registers the queues again";
    // In contrast to removing all printers, which empties the folders, an update has to leave
    // waiting files alone.
    EXPECT_TRUE(inHot("unspooled.ps")) << "a file waiting in a hot folder was lost";
    EXPECT_TRUE(service().value("running").toBool());
}

TEST_F(DriverUpdateTest, ADifferentOrUnreadablePrinterDescriptionIsReplaced)
{
    installAll();
    // The description is compared by content, so this older text is replaced by the installation's
    // copy.
    ASSERT_TRUE(testsupport::writeFile(driverFile(), "*PPD-Adobe: \"4.3\"\n*% older\n"));
    EXPECT_TRUE(kiv().updateDriver());
    EXPECT_EQ(testsupport::readFile(driverFile()), testsupport::readFile(i_env->queryPpdDir_() + PPD));
    EXPECT_EQ(quiet().filter(MsgLocalizer::getInstance().getString("IJ0_DRV011_UPDATE")).size(), 1);

    // A description that cannot even be read counts as different, not as current.
    ASSERT_TRUE(QFile::remove(driverFile()));
    // A folder with the file's name can neither be read nor overwritten, so the update fails and
    // asks.
    ASSERT_TRUE(QDir().mkpath(driverFile()));
    EXPECT_FALSE(kiv().updateDriver());
    EXPECT_FALSE(asked().isEmpty());
}

// A file that has to be copied but that the installation lacks fails the update with the copy
// message, and the spooler runs again; a lacking source of a file that is current is no need.
TEST_F(DriverUpdateTest, AMissingSourceFailsTheUpdateWithItsMessage)
{
    struct Case {
        const char* name;
        bool targetThere;
        bool expected;
    };
    // In the first two rows both source and target are gone, so a copy is needed and cannot be
    // made. In the third the target is there and current, so the lacking source does not matter.
    const Case cases[] = {
        {"PS5UI.dll", false, false},
        {"QnpMonUi.dll", false, false},
        {"PSCRIPT.hlp", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every source back and every target installed anew.
        for (const char* f : {"QnpMon.dll", "QnpMonUi.dll", "PSCRIPT5.dll", "PS5UI.dll", "PSCRIPT.hlp"}) {
            ASSERT_TRUE(testsupport::writeFile(i_env->queryDriverDir_() + f, QByteArray("source of ") + f));
            // Targets are deleted first, because installing them relies on copies that do not
            // overwrite.
            QFile::remove(i_env->getSystem32Directory_() + f);
            QFile::remove(target(f));
        }
        QFile::remove(driverFile());
        installAll();
        clearMessages();
        const QString name = QString::fromLatin1(c.name);
        const QString source = i_env->queryDriverDir_() + name;
        // Picks the target place by the name: Qnp files go to the system folder, the others to the
        // drivers folder.
        const QString installed = name.startsWith("Qnp") ? i_env->getSystem32Directory_() + name : target(c.name);
        ASSERT_TRUE(QFile::remove(source));
        if (!c.targetThere) {
            ASSERT_TRUE(QFile::remove(installed));
        }
        EXPECT_EQ(kiv().updateDriver(), c.expected);
        EXPECT_TRUE(service().value("running").toBool()) << "the spooler was left stopped";
        if (c.expected) {
            EXPECT_TRUE(asked().isEmpty());
            continue;
        }
        ASSERT_FALSE(asked().isEmpty());
        EXPECT_TRUE(asked().first().startsWith(
            MsgLocalizer::getInstance().getFormatString("EJ2_FLE006_COPY", QVariantList{source, installed})))
            << asked().first().toStdString();
        // A failed copy must not leave a partial target that would pass as installed next time.
        EXPECT_FALSE(QFileInfo::exists(installed));
    }
}

// Removing every queue answers true once the monitor step is done, also when a folder's own
// removal failed (that failure has been reported on its own).
TEST_F(HotControlerTest, RemovingAllQueuesAnswersTrueAfterAFailedFolderStep)
{
    QStringList calls;
    PcMaclanControler::setInstance(std::make_unique<RecordingMaclan>(&calls));
    const qint32 n = addHot("Posters", 0);
    ASSERT_TRUE(ctlr().addShareFolder(n, "POSTERS"));
    ASSERT_TRUE(ctlr().addPrinter(n));
    // Switched on after the setup, so sharing and installing succeed and just the removal fails.
    static_cast<RecordingMaclan&>(PcMaclanControler::getInstance()).fail = true;
    EXPECT_TRUE(ctlr().removeAllPrinter());
    // Shows that the failing step was really reached and that the answer true does not come from
    // skipping it.
    EXPECT_TRUE(calls.contains("removeShareFolder 1")) << calls.join(", ").toStdString();
    EXPECT_TRUE(layer("monitors").isEmpty());
}
