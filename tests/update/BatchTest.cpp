// The updater program in batch mode, end to end, over temporary installations.

#include "SzddEncoder.h"
#include "UpdateFixture.h"

#include "platform/include/InstanceLock.h"
#include "support/TestSupport.h"
#include "update/UpdaterConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;
using update::UpdaterConfig;

namespace {

const QString STD_CODE = QString::fromLatin1(UpdaterConfig::EDITIONS[1].upgradeCode);
const QString PRO_CODE = QString::fromLatin1(UpdaterConfig::EDITIONS[0].upgradeCode);
const QString TRIAL_CODE = QString::fromLatin1(UpdaterConfig::EDITIONS[4].upgradeCode);

const QByteArray NEW_TOVRA = "#!/bin/sh\necho tovra 3.30\n";
const QByteArray NEW_LIB = QByteArray("\x7f" "ELF new library 3.30");
const QByteArray APP_MODEL = QByteArray("<model code=\"010201\">") + QByteArray(300, ' ') + "<cut/><cut/><cut/></model>\n";
const QByteArray PRINTER_ENTRY = "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Printer Management.\n"
                                 "Exec=/opt/old/Bin/tovra -m:rmdrv\n"
                                 "Icon=tovra\n"
                                 "\n"
                                 "[Desktop Action Edit]\n"
                                 "Exec=/opt/old/Bin/edit\n";
const QByteArray PRODUCT_ENTRY = "[Desktop Entry]\nType=Application\nName=VuzadIziriRIZ\nExec=/opt/old/Bin/tovra\n";

QString registryValue(const QString& file, const QString& name)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    return root["80000002"].toObject()["keys"].toObject()["software"].toObject()["keys"].toObject()["zorvik"]
        .toObject()["keys"].toObject()["vuzadiziririz"].toObject()["values"].toObject()[name.toLower()]
        .toObject()["data"].toString();
}

bool waitForFile(const QString& path, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(path) && t.elapsed() < ms)
        QThread::msleep(10);
    return QFile::exists(path);
}

class UpdaterBatchTest : public ::testing::Test
{
public:
    void SetUp() override { fresh(); }

    // A new world with the installation, the update and the shortcuts of every case.
    void fresh()
    {
        w = std::make_unique<UpdateWorld>();
        ini = IniText();
        const QString inst = w->inst();
        w->writeFile(inst + "/Bin/tovra", "old tovra", 0755);
        w->writeFile(inst + "/Bin/libZvkFoo3.so", "old library", 0644);
        w->writeFile(inst + "/Env/AppEnv.xml", "<env version=\"1.06\"/>");
        w->writeFile(inst + "/Job/Org/0001/SpoolInfo.xml", "<spool/>");
        w->writeFile(inst + "/Printer/P1.properties", "Port=1");
        w->writeFile(inst + "/Log/APPLICATION.log", "[INFO] started");
        w->writeFile(inst + "/tovra.lock", "");

        const QString mod = w->updater() + "/Module";
        w->writeFile(mod + "/bin/tovra", NEW_TOVRA, 0644);   // shipped without +x
        w->writeFile(mod + "/bin/libZvkFoo3.so", NEW_LIB);
        w->writeFile(mod + "/env/AppModel.xml", SzddEncoder::compress(APP_MODEL));
        w->writeFile(mod + "/de/Messages_de.properties", "greeting=Hallo");
        w->writeFile(mod + "/pro/Pro.xml", "<pro/>");

        w->writeFile(w->group() + "/Printer Management..desktop", PRINTER_ENTRY);
        w->writeFile(w->desktop() + "/VuzadIziriRIZ.desktop", PRODUCT_ENTRY);
        w->writeRegistry(inst, "3.15.0000", {STD_CODE});

        const QList<std::array<const char*, 3>> keys = {
            {"Setting", "OldVersion.min", "3.10.0000"}, {"Setting", "OldVersion.max", "3.20.0000"},
            {"Setting", "Version", "3.30.0000"}, {"Setting", "Count", "2"}, {"Setting", "ProcessCount", "5"},
            {"Setting", "Message", "This updates VuzadIziriRIZ to 3.30."}, {"Setting", "Caption", "VuzadIziriRIZ Update"},
            {"Setting", "ProductCount", "2"}, {"Setting", "Product.0", "PRO"}, {"Setting", "Product.1", "std"},
            {"Exe.0", "ExeParam", "cp"}, {"Exe.0", "DirCount", "4"},
            {"Exe.1", "ExeParam", "sk"}, {"Exe.1", "SKCount", "2"},
            {"Dir.0", "DirName", "bin"}, {"Dir.0", "InstName", "Bin"}, {"Dir.0", "MCount", "2"},
            {"Dir.0", "Module.0", "tovra"}, {"Dir.0", "Module.1", "libZvkFoo3.so"},
            {"Dir.1", "DirName", "env"}, {"Dir.1", "InstName", "a\\b"}, {"Dir.1", "MCompress", "yes"},
            {"Dir.1", "MCount", "1"}, {"Dir.1", "Module.0", "AppModel.xml"},
            {"Dir.2", "DirName", "de"}, {"Dir.2", "InstName", "Env\\de"}, {"Dir.2", "Lang", "DE"},
            {"Dir.2", "MCount", "1"}, {"Dir.2", "Module.0", "Messages_de.properties"},
            {"Dir.3", "DirName", "pro"}, {"Dir.3", "InstName", "Bin"}, {"Dir.3", "ProductName", "PRO"},
            {"Dir.3", "MCount", "1"}, {"Dir.3", "Module.0", "Pro.xml"},
            {"SK.0", "SKName", "Printer"}, {"SK.0", "SKParam.P", "Bin\\tovra"},
            {"SK.0", "SKParam.A", "-m:rmdrv \"-t:Two words\" 100%"}, {"SK.0", "SKParam.W", "Bin"},
            {"SK.0", "SKParam.D", "Printers of the workstation"},
            {"SK.1", "SKName", "Desktop"}, {"SK.1", "SKParam.N", "VuzadIziriRIZ 3"},
        };
        for (const auto& k : keys)
            ini.set(k[0], k[1], QString::fromUtf8(k[2]));
        w->writeSettings(ini);
    }

    // The tree after a successful update of the standard edition on an English system.
    Tree updatedTree(const Tree& before, bool german, bool pro) const
    {
        Tree t = before;
        const QString inst = "inst dir/";
        t[inst + "Bin/tovra"].bytes = NEW_TOVRA;                 // mode 0755 kept
        t[inst + "Bin/libZvkFoo3.so"].bytes = NEW_LIB;
        const TreeEntry folder = before.value("inst dir/Bin");
        t[inst + "a"] = folder;
        t[inst + "a/b"] = folder;
        TreeEntry model{false, APP_MODEL, S_IFREG | 0644, 0, 0};
        model.uid = folder.uid;
        model.gid = folder.gid;
        t[inst + "a/b/AppModel.xml"] = model;
        if (german) {
            TreeEntry de = model;
            de.bytes = "greeting=Hallo";
            t[inst + "Env/de"] = folder;
            t[inst + "Env/de/Messages_de.properties"] = de;
        }
        if (pro) {
            TreeEntry p = model;
            p.bytes = "<pro/>";
            t[inst + "Bin/Pro.xml"] = p;
        }
        const QString bin = w->inst() + "/Bin";
        t["menu/VuzadIziriRIZ/Printer Management..desktop"].bytes =
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Printer Management.\n"
            "Exec=\"" + bin.toUtf8() + "/tovra\" -m:rmdrv \"-t:Two words\" 100%%\n"
            "Icon=tovra\n"
            "Path=" + bin.toUtf8() + "\n"
            "Comment=Printers of the workstation\n"
            "\n"
            "[Desktop Action Edit]\n"
            "Exec=/opt/old/Bin/edit\n";
        TreeEntry renamed = t.take("desktop/VuzadIziriRIZ.desktop");
        renamed.bytes = "[Desktop Entry]\nType=Application\nName=VuzadIziriRIZ 3\nExec=/opt/old/Bin/tovra\n";
        t["desktop/VuzadIziriRIZ 3.desktop"] = renamed;
        t.remove("registry.json");
        return t;
    }

    static Tree withoutRegistry(Tree t)
    {
        t.remove("registry.json");
        return t;
    }

    std::unique_ptr<UpdateWorld> w;
    IniText ini;
};

} // namespace

TEST_F(UpdaterBatchTest, InstallsModulesAndShortcutsOfTheSystemsLanguageAndEdition)
{
    struct Case
    {
        const char* name;
        const char* locale;
        QString edition;
        bool german, pro;
    };
    const Case cases[] = {
        {"english standard", "C", STD_CODE, false, false},
        {"german pro", "de_DE.UTF-8", PRO_CODE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        w->writeRegistry(w->inst(), "3.15.0000", {c.edition});
        if (::geteuid() == 0) {
            // The owner and group of a replaced file are kept.
            ASSERT_EQ(::chown(QFile::encodeName(w->inst() + "/Bin/tovra").constData(), 65534, 65534), 0);
        }
        const Tree before = w->snapshot();

        const UpdateWorld::Run r = w->run({}, c.locale);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Update completed successfully.")) << r.err.toStdString();

        const Tree after = withoutRegistry(w->snapshot());
        const Tree expected = updatedTree(before, c.german, c.pro);
        EXPECT_EQ(treeDifferences(expected, after), QStringList());
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(w->inst() + "/Bin/tovra").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0755u);
        EXPECT_EQ(registryValue(w->registry(), "Version"), "3.30.0000");
        EXPECT_EQ(registryValue(w->registry(), "InstallDir"), w->inst());
    }
}

TEST_F(UpdaterBatchTest, VersionWindowIsInclusiveAndNumeric)
{
    struct Case
    {
        const char* installed;
        int exitCode;
    };
    const Case cases[] = {
        {"3.10.0000", 0}, {"3.25.0000", 0}, {"3.9.0000", 1}, {"3.10", 1}, {"3.26.0000", 1}, {"4.0", 1},
        {"3.1O.0000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        fresh();
        ini.set("Setting", "OldVersion.max", "3.25.0000");
        w->writeSettings(ini);
        w->writeRegistry(w->inst(), c.installed, {STD_CODE});
        const Tree before = w->snapshot();
        const UpdateWorld::Run r = w->run();
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (c.exitCode == 1) {
            EXPECT_TRUE(r.err.contains("Couldn't be updated from the installed version.\nConfirm the installed version."))
                << r.err.toStdString();
            EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());
        } else {
            EXPECT_EQ(registryValue(w->registry(), "Version"), "3.30.0000");
        }
    }
}

TEST_F(UpdaterBatchTest, RefusesBeforeAnyChange)
{
    struct Case
    {
        const char* name;
        std::function<void(UpdaterBatchTest&)> change;
        const char* message;
    };
    const QString tooLong(256, 'x');
    const Case cases[] = {
        {"edition not registered", [](UpdaterBatchTest& t) { t.w->writeRegistry(t.w->inst(), "3.15.0000", {}); },
         "Couldn't be updated from the installed product."},
        {"edition not listed", [](UpdaterBatchTest& t) { t.w->writeRegistry(t.w->inst(), "3.15.0000", {TRIAL_CODE}); },
         "Couldn't be updated from the installed product.\nInstalled product is VuzadIziriRIZ Trial"},
        {"not installed", [](UpdaterBatchTest& t) { t.w->writeRegistry(QString(), "3.15.0000", {STD_CODE}); },
         "VuzadIziriRIZ is not installed."},
        {"no installed version", [](UpdaterBatchTest& t) { t.w->writeRegistry(t.w->inst(), QString(), {STD_CODE}); },
         "Couldn't be updated from the installed product."},
        {"version limits missing", [](UpdaterBatchTest& t) { t.ini.remove("Setting", "OldVersion.max"); },
         "does not give the versions it updates"},
        {"new version missing", [](UpdaterBatchTest& t) { t.ini.remove("Setting", "Version"); },
         "does not give the new version"},
        {"count missing", [](UpdaterBatchTest& t) { t.ini.remove("Setting", "Count"); }, "has no update step"},
        {"count zero", [](UpdaterBatchTest& t) { t.ini.set("Setting", "Count", "0"); }, "has no update step"},
        {"unknown step", [](UpdaterBatchTest& t) { t.ini.set("Exe.1", "ExeParam", "xx"); },
         "Unknown kind of step.\n Step : NO.1  ExeParam : xx"},
        {"unknown shortcut", [](UpdaterBatchTest& t) { t.ini.set("SK.1", "SKName", "Start"); },
         "Unknown shortcut.\n Shortcut : NO.1  SKName : Start"},
        {"shortcut missing", [](UpdaterBatchTest& t) { QFile::remove(t.w->desktop() + "/VuzadIziriRIZ.desktop"); },
         "The shortcut is not found."},
        {"module name missing", [](UpdaterBatchTest& t) { t.ini.remove("Dir.0", "Module.1"); },
         "ERROR : Failed to get filename.\n Dir : NO.0  File : NO.1"},
        {"source missing", [](UpdaterBatchTest& t) { QFile::remove(t.w->updater() + "/Module/bin/libZvkFoo3.so"); },
         "ERROR : The file does not exist in Update.exe"},
        {"compressed header damaged",
         [](UpdaterBatchTest& t) { t.w->writeFile(t.w->updater() + "/Module/env/AppModel.xml", SzddEncoder::header(10, 'Q')); },
         "The compressed file is damaged."},
        {"compressed header cut", [](UpdaterBatchTest& t) {
             t.w->writeFile(t.w->updater() + "/Module/env/AppModel.xml", SzddEncoder::header(10).left(11)); },
         "The compressed file is damaged."},
        {"compressed data cut short", [](UpdaterBatchTest& t) {
             t.w->writeFile(t.w->updater() + "/Module/env/AppModel.xml", SzddEncoder::compress(APP_MODEL).chopped(3)); },
         "The compressed file is damaged."},
        {"install name climbs out", [](UpdaterBatchTest& t) { t.ini.set("Dir.0", "InstName", "..\\..\\x"); },
         "A path in Module.list is not allowed.\n Key : InstName  Value : ..\\..\\x"},
        {"install name absolute", [](UpdaterBatchTest& t) { t.ini.set("Dir.0", "InstName", "/tmp/x"); },
         "Key : InstName  Value : /tmp/x"},
        {"folder name climbs out", [](UpdaterBatchTest& t) { t.ini.set("Dir.0", "DirName", "../z"); },
         "Key : DirName  Value : ../z"},
        {"empty level", [](UpdaterBatchTest& t) { t.ini.set("Dir.1", "InstName", "a\\\\b"); }, "Key : InstName"},
        {"module name with a folder", [](UpdaterBatchTest& t) { t.ini.set("Dir.0", "Module.0", "..\\tovra"); },
         "Key : Module.0  Value : ..\\tovra"},
        {"shortcut target climbs out", [](UpdaterBatchTest& t) { t.ini.set("SK.0", "SKParam.P", "..\\..\\bin\\sh"); },
         "Key : SKParam.P"},
        {"shortcut name with a folder", [](UpdaterBatchTest& t) { t.ini.set("SK.1", "SKParam.N", "../x"); },
         "Key : SKParam.N"},
        {"link leading out of the installation",
         [](UpdaterBatchTest& t) {
             QFile::link(t.w->root(), t.w->inst() + "/Out");
             t.ini.set("Dir.0", "InstName", "Out\\Bin");
         },
         "The path leads out of its folder."},
        {"value longer than 255", [&](UpdaterBatchTest& t) { t.ini.set("Dir.0", "InstName", tooLong); },
         "longer than 255 characters"},
        {"renamed shortcut name taken",
         [](UpdaterBatchTest& t) { t.w->writeFile(t.w->desktop() + "/VuzadIziriRIZ 3.desktop", "[Desktop Entry]\n"); },
         "A file of the new name already exists."},
        // The updater's own working names: a module named like a staged file would be removed
        // by the clean-up, a folder named like the backup folder taken for the backups.
        {"module named like a staged file", [](UpdaterBatchTest& t) {
             t.w->writeFile(t.w->updater() + "/Module/bin/.tovra.update-new", "staged");
             t.ini.set("Dir.0", "MCount", "3");
             t.ini.set("Dir.0", "Module.2", ".tovra.update-new"); },
         "ERROR : A name in Module.list is one the updater uses for its own files.\n Key : Module.2  Value : .tovra.update-new"},
        {"install folder named like the backup folder", [](UpdaterBatchTest& t) { t.ini.set("Dir.0", "InstName", ".update-backup"); },
         "one the updater uses for its own files.\n Key : InstName  Value : .update-backup"},
        {"deeper level named like a set-aside backup folder",
         [](UpdaterBatchTest& t) { t.ini.set("Dir.1", "InstName", "a\\.update-backup.left-1"); },
         "one the updater uses for its own files.\n Key : InstName"},
        {"module folder named like the backup folder", [](UpdaterBatchTest& t) {
             QDir().rename(t.w->updater() + "/Module/bin", t.w->updater() + "/Module/.update-backup");
             t.ini.set("Dir.0", "DirName", ".update-backup"); },
         "Key : DirName  Value : .update-backup"},
        // A module that is a link would install whatever it points at.
        {"module is a link to a file elsewhere", [](UpdaterBatchTest& t) {
             t.w->writeFile(t.w->root() + "/secret", "private key", 0600);
             QFile::remove(t.w->updater() + "/Module/bin/libZvkFoo3.so");
             QFile::link(t.w->root() + "/secret", t.w->updater() + "/Module/bin/libZvkFoo3.so"); },
         "ERROR : The module is a link or not a plain file."},
        {"module is a pipe", [](UpdaterBatchTest& t) {
             QFile::remove(t.w->updater() + "/Module/bin/libZvkFoo3.so");
             ::mkfifo(QFile::encodeName(t.w->updater() + "/Module/bin/libZvkFoo3.so").constData(), 0644); },
         "ERROR : The module is a link or not a plain file."},
        // A list cut short, or counts naming more sections than it holds.
        {"list cut before its second folder", [](UpdaterBatchTest& t) {
             for (const char* s : {"Dir.1", "Dir.2", "Dir.3", "SK.0", "SK.1"})
                 t.ini.removeSection(s); },
         "ERROR : Module.list is incomplete: a count names the section [Dir.1], which it does not hold."},
        {"folder count above its sections", [](UpdaterBatchTest& t) { t.ini.set("Exe.0", "DirCount", "5"); },
         "names the section [Dir.4]"},
        {"step count above its sections", [](UpdaterBatchTest& t) { t.ini.set("Setting", "Count", "3"); },
         "names the section [Exe.2]"},
        {"shortcut count above its sections", [](UpdaterBatchTest& t) { t.ini.set("Exe.1", "SKCount", "3"); },
         "names the section [SK.2]"},
        // Every value has the limit, also those only the dialog shows or nothing reads.
        {"message longer than 255", [&](UpdaterBatchTest& t) { t.ini.set("Setting", "Message", tooLong); },
         "longer than 255 characters.\n Section : Setting  Key : Message"},
        {"unread value longer than 255", [&](UpdaterBatchTest& t) { t.ini.set("Dir.2", "Comment", tooLong); },
         "longer than 255 characters.\n Section : Dir.2  Key : Comment"},
        // Two sections for one destination: which of two different files would stay is
        // nothing the list says.
        {"two folders install different files at one destination", [](UpdaterBatchTest& t) {
             t.w->writeFile(t.w->updater() + "/Module/env/tovra", "#!/bin/sh\necho another tovra\n");
             t.ini.set("Dir.1", "InstName", "Bin");
             t.ini.set("Dir.1", "MCompress", "no");
             t.ini.set("Dir.1", "Module.0", "tovra"); },
         "ERROR : Two sections of Module.list install different files at one destination.\n Path : "},
        // Of one size, so that only their bytes tell them apart.
        {"two folders install different files of one size at one destination", [](UpdaterBatchTest& t) {
             QByteArray other = NEW_TOVRA;
             other.replace("3.30", "9.99");
             t.w->writeFile(t.w->updater() + "/Module/env/tovra", other);
             t.ini.set("Dir.1", "InstName", "Bin");
             t.ini.set("Dir.1", "MCompress", "no");
             t.ini.set("Dir.1", "Module.0", "tovra"); },
         "ERROR : Two sections of Module.list install different files at one destination.\n Path : "},
        {"a folder where a module goes", [](UpdaterBatchTest& t) {
             t.w->writeFile(t.w->updater() + "/Module/bin/b", "a file");
             t.ini.set("Dir.0", "InstName", "a");
             t.ini.set("Dir.0", "Module.1", "b"); },
         "The destination folder is not a folder."},
        {"destination is a folder", [](UpdaterBatchTest& t) { QDir().mkpath(t.w->inst() + "/Bin/libZvkFoo3.so.d");
             t.ini.set("Dir.0", "Module.1", "libZvkFoo3.so.d");
             t.w->writeFile(t.w->updater() + "/Module/bin/libZvkFoo3.so.d", "x"); },
         "The destination is not a plain file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.change(*this);
        w->writeSettings(ini);
        const Tree before = w->snapshot();
        const UpdateWorld::Run r = w->run();
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());
    }
}

// The same module shipped by two sections, once compressed and once as it is, is the same
// file for its destination: the update installs it.
TEST_F(UpdaterBatchTest, OneModuleFromTwoSectionsIsInstalledOnce)
{
    w->writeFile(w->updater() + "/Module/env/tovra", SzddEncoder::compress(NEW_TOVRA));
    ini.set("Dir.1", "InstName", "Bin");
    ini.set("Dir.1", "Module.0", "tovra");
    w->writeSettings(ini);
    const UpdateWorld::Run r = w->run();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(testsupport::readFile(w->inst() + "/Bin/tovra"), NEW_TOVRA);
    EXPECT_EQ(registryValue(w->registry(), "Version"), "3.30.0000");
}

// A module new to the installation gets the mode it was shipped with: a new program can be
// started, a file for one user stays his.
TEST_F(UpdaterBatchTest, ANewModuleKeepsTheModeItWasShippedWith)
{
    const std::pair<QString, quint32> modules[] = {{"newtool", 0755}, {"private.key", 0600}};
    ini.set("Dir.0", "MCount", "4");
    int k = 2;
    for (const auto& [name, mode] : modules) {
        w->writeFile(w->updater() + "/Module/bin/" + name, "#!/bin/sh\n", mode);
        ini.set("Dir.0", QStringLiteral("Module.%1").arg(k++), name);
    }
    w->writeSettings(ini);
    const UpdateWorld::Run r = w->run();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const auto& [name, mode] : modules) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(w->inst() + "/Bin/" + name).constData(), &st), 0) << name.toStdString();
        EXPECT_EQ(st.st_mode & 07777, mode) << name.toStdString();
    }
}

// Files that would not fit refuse the update before anything is changed; room enough lets it on.
TEST_F(UpdaterBatchTest, TooLittleRoomRefusesBeforeAnyChange)
{
    const Tree before = w->snapshot();
    const UpdateWorld::Run refused = w->run({"--free-space", "1000"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("ERROR : Not enough free disk space.")) << refused.err.toStdString();
    EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());

    const UpdateWorld::Run done = w->run({"--free-space", "1000000"});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
}

TEST_F(UpdaterBatchTest, TwoMissingModulesGiveOneSummaryAfterTheirMessages)
{
    QFile::remove(w->updater() + "/Module/bin/tovra");
    QFile::remove(w->updater() + "/Module/bin/libZvkFoo3.so");
    const Tree before = w->snapshot();
    const UpdateWorld::Run r = w->run();
    EXPECT_EQ(r.exitCode, 1);
    const qsizetype first = r.err.indexOf("bin/tovra");
    const qsizetype second = r.err.indexOf("bin/libZvkFoo3.so");
    const qsizetype summary = r.err.indexOf("ERROR : Failed to copy some files.\n Error counts = 2");
    EXPECT_TRUE(first >= 0 && second > first && summary > second) << r.err.toStdString();
    EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());
}

TEST_F(UpdaterBatchTest, RefusesWhileTheWorkstationHoldsItsLock)
{
    platform::InstanceLock workstation(w->inst());
    ASSERT_EQ(workstation.tryLock(), platform::InstanceLock::Result::Locked);
    const Tree before = w->snapshot();
    const UpdateWorld::Run r = w->run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("The workstation is running")) << r.err.toStdString();
    EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());

    workstation.unlock();
    EXPECT_EQ(w->run().exitCode, 0);
}

TEST_F(UpdaterBatchTest, DestinationChangedAfterStagingRollsEverythingBack)
{
    const QString marker = w->root() + "/staged";
    Tree before = w->snapshot();
    before["inst dir/Bin/libZvkFoo3.so"].mode = S_IFREG | 0444;
    QProcess p;
    p.setEnvironment(w->environment("C"));
    p.start(UpdateWorld::program(), w->arguments({"--pause-after-staging", marker}));
    ASSERT_TRUE(waitForFile(marker));
    // The first file has been staged beside its destination; then the second is made read-only.
    EXPECT_TRUE(QFile::exists(w->inst() + "/Bin/.tovra.update-new"));
    ASSERT_EQ(::chmod(QFile::encodeName(w->inst() + "/Bin/libZvkFoo3.so").constData(), 0444), 0);
    QFile::remove(marker);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("The file was changed while the update ran.")) << err.toStdString();
    EXPECT_TRUE(err.contains("Every file has been restored.")) << err.toStdString();
    // Bin/tovra had been swapped already: it is back, and nothing staged or backed up is left.
    EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());
    EXPECT_EQ(testsupport::readFile(w->inst() + "/Bin/tovra"), QByteArray("old tovra"));
}

TEST_F(UpdaterBatchTest, KilledAfterSwapsIsUndoneByTheNextStart)
{
    const Tree original = w->snapshot();
    const UpdateWorld::Run killed = w->run({"--crash-after-swaps", "2"});
    EXPECT_TRUE(killed.crashed);
    // Left mixed: two files new, the others old, the version old, the journal there.
    EXPECT_EQ(testsupport::readFile(w->inst() + "/Bin/tovra"), NEW_TOVRA);
    EXPECT_EQ(testsupport::readFile(w->inst() + "/Bin/libZvkFoo3.so"), NEW_LIB);
    EXPECT_FALSE(QFile::exists(w->inst() + "/a/b/AppModel.xml"));
    EXPECT_TRUE(QFile::exists(w->inst() + "/.update-backup/journal"));
    EXPECT_EQ(registryValue(w->registry(), "Version"), "3.15.0000");

    // The next start undoes it, even when it then refuses its own update...
    ini.set("Setting", "OldVersion.max", "3.12.0000");
    w->writeSettings(ini);
    const UpdateWorld::Run refused = w->run();
    EXPECT_EQ(refused.exitCode, 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("An earlier update was interrupted. Its changes have been undone."));
    EXPECT_EQ(treeDifferences(original, w->snapshot()), QStringList());

    // ...and a later start updates cleanly.
    ini.set("Setting", "OldVersion.max", "3.20.0000");
    w->writeSettings(ini);
    ASSERT_EQ(w->run({"--crash-after-swaps", "3"}).crashed, true);
    const UpdateWorld::Run clean = w->run();
    EXPECT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    EXPECT_TRUE(clean.err.contains("Its changes have been undone."));
    EXPECT_EQ(treeDifferences(updatedTree(original, false, false), withoutRegistry(w->snapshot())), QStringList());
    EXPECT_EQ(registryValue(w->registry(), "Version"), "3.30.0000");
}

TEST_F(UpdaterBatchTest, KilledAfterTheCommitIsFinishedByTheNextStart)
{
    const Tree original = w->snapshot();
    const UpdateWorld::Run killed = w->run({"--crash-after-commit"});
    EXPECT_TRUE(killed.crashed);
    EXPECT_EQ(registryValue(w->registry(), "Version"), "3.30.0000");
    EXPECT_TRUE(QFile::exists(w->inst() + "/.update-backup/journal"));

    // The new version is outside this update's window: the start only removes the backups.
    const UpdateWorld::Run next = w->run();
    EXPECT_EQ(next.exitCode, 1);
    EXPECT_TRUE(next.err.contains("Its backup files have been removed.")) << next.err.toStdString();
    EXPECT_EQ(treeDifferences(updatedTree(original, false, false), withoutRegistry(w->snapshot())), QStringList());
}

TEST_F(UpdaterBatchTest, ReplacesTheCachedPackageOfTheOlderReleaseLast)
{
    const QString cached = w->cache() + "/a1b2c3.pkg";
    w->writeFile(cached, "old package", 0600);
    w->writeFile(w->updater() + "/Module/VuzadIziriRIZ.pkg", "new package");
    QFile::rename(w->group() + "/Printer Management..desktop", w->group() + "/Printer Control..desktop");

    // Without the cached package's record, or with one outside the cache: refused.
    for (const QString& local : {QString(""), w->root() + "/elsewhere.pkg"}) {
        SCOPED_TRACE(local.toStdString());
        w->writeRegistry(w->inst(), "3.20.0000", {STD_CODE}, local);
        const Tree before = w->snapshot();
        const UpdateWorld::Run r = w->run();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(local.isEmpty() ? "Error : Get LocalPackage." : "leads out of its folder"))
            << r.err.toStdString();
        EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());
    }

    w->writeRegistry(w->inst(), "3.20.0000", {STD_CODE}, cached);
    const UpdateWorld::Run r = w->run();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(testsupport::readFile(cached), QByteArray("new package"));
    struct stat st;
    ::stat(QFile::encodeName(cached).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The printer shortcut got its new name first, then the step's edits.
    EXPECT_FALSE(QFile::exists(w->group() + "/Printer Control..desktop"));
    const QByteArray printer = testsupport::readFile(w->group() + "/Printer Management..desktop");
    EXPECT_TRUE(printer.contains("Comment=Printers of the workstation\n")) << printer.toStdString();
    EXPECT_TRUE(printer.contains("Name=Printer Management.\n"));
    EXPECT_FALSE(QDir(w->cache() + "/.update-backup").exists());
}

TEST_F(UpdaterBatchTest, VersionThatCannotBeWrittenRollsBack)
{
    const QString marker = w->root() + "/staged";
    const Tree before = w->snapshot();
    QProcess p;
    p.setEnvironment(w->environment("C"));
    p.start(UpdateWorld::program(), w->arguments({"--pause-after-staging", marker}));
    ASSERT_TRUE(waitForFile(marker));
    // A folder where the registry file was: the commit cannot be written.
    ASSERT_TRUE(QFile::rename(w->registry(), w->registry() + ".away"));
    ASSERT_TRUE(QDir().mkdir(w->registry()));
    QFile::remove(marker);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("The new version cannot be written to the registry.")) << err.toStdString();
    ASSERT_TRUE(QDir().rmdir(w->registry()));
    ASSERT_TRUE(QFile::rename(w->registry() + ".away", w->registry()));
    EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());
}

TEST_F(UpdaterBatchTest, WithoutTheRightToKeepAnOwnerRefusesBeforeAnyChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the updater as another user";
    // Everything may be written by the other user, but Bin/tovra stays root's own.
    QProcess::execute("chmod", {"-R", "a+rwX", w->root()});
    QProcess::execute("chown", {"-R", "65534:65534", w->root()});
    ASSERT_EQ(::chown(QFile::encodeName(w->inst() + "/Bin/tovra").constData(), 0, 0), 0);
    const Tree before = w->snapshot();
    const UpdateWorld::Run r = w->run({}, "C", true);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("the update could not keep its owner")) << r.err.toStdString();
    EXPECT_EQ(treeDifferences(before, w->snapshot()), QStringList());

    ASSERT_EQ(::chown(QFile::encodeName(w->inst() + "/Bin/tovra").constData(), 65534, 65534), 0);
    const UpdateWorld::Run ok = w->run({}, "C", true);
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(w->inst() + "/a/b/AppModel.xml").constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
}

TEST_F(UpdaterBatchTest, JournalNamingFilesOutsideItsFoldersIsNotFollowed)
{
    // A planted journal that would "restore" a file outside every folder an update may change.
    const QString victim = w->root() + "/victim.txt";
    w->writeFile(victim, "keep me");
    const QJsonObject plan{{"op", "plan"}, {"installDir", w->inst()}, {"old", "3.15.0000"}, {"new", "3.30.0000"},
                           {"folders", QJsonArray()}, {"backupDirs", QJsonArray{w->inst() + "/.update-backup"}},
                           {"files", QJsonArray{QJsonObject{{"old", victim}, {"new", victim},
                                                            {"staged", w->inst() + "/x"}, {"backup", w->inst() + "/y"}}}}};
    w->writeFile(w->inst() + "/.update-backup/journal", QJsonDocument(plan).toJson(QJsonDocument::Compact) + "\n");
    w->writeFile(w->inst() + "/y", "planted");
    const UpdateWorld::Run r = w->run();
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("The journal of an interrupted update cannot be read.")) << r.err.toStdString();
    EXPECT_EQ(testsupport::readFile(victim), QByteArray("keep me"));
    EXPECT_EQ(testsupport::readFile(w->inst() + "/y"), QByteArray("planted"));
}

// A backup folder that no journal names (left by hand, or by an updater that failed to remove
// it) is no update the updater can follow: it is kept under a name of its own, with everything
// in it, and the update goes on. Before, every later run refused or failed on it.
TEST_F(UpdaterBatchTest, LeftoverBackupFoldersAreSetAsideAndTheUpdateGoesOn)
{
    const Tree original = w->snapshot();
    w->writeFile(w->inst() + "/.update-backup/0", "only copy of an old file");
    w->writeFile(w->menu() + "/.update-backup/3", "old shortcut");
    const UpdateWorld::Run r = w->run();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.count("A backup folder that no update journal names was left behind. It has been set aside."), 2)
        << r.err.toStdString();
    const QStringList instAside = QDir(w->inst()).entryList({".update-backup.left-*"}, QDir::Dirs | QDir::Hidden);
    const QStringList menuAside = QDir(w->menu()).entryList({".update-backup.left-*"}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(instAside.size(), 1);
    ASSERT_EQ(menuAside.size(), 1);
    EXPECT_EQ(testsupport::readFile(w->inst() + "/" + instAside.at(0) + "/0"), QByteArray("only copy of an old file"));
    EXPECT_EQ(testsupport::readFile(w->menu() + "/" + menuAside.at(0) + "/3"), QByteArray("old shortcut"));
    EXPECT_FALSE(QFileInfo::exists(w->inst() + "/.update-backup"));
    Tree after = withoutRegistry(w->snapshot());
    for (const QString& name : after.keys()) {
        if (name.contains(".update-backup.left-"))
            after.remove(name);
    }
    EXPECT_EQ(treeDifferences(updatedTree(original, false, false), after), QStringList());
}

// The recovery run finishes or undoes an interrupted update and installs nothing, even
// without a Module.list; with nothing to recover it changes nothing.
TEST_F(UpdaterBatchTest, RecoveryRunOnlyUndoesTheInterruptedUpdate)
{
    const Tree original = w->snapshot();
    ASSERT_TRUE(w->run({"--crash-after-swaps", "2"}).crashed);
    ASSERT_TRUE(QFile::remove(w->settings()));
    const UpdateWorld::Run recovered = w->run({"--recover"});
    EXPECT_EQ(recovered.exitCode, 0) << recovered.err.toStdString();
    EXPECT_TRUE(recovered.err.contains("An earlier update was interrupted. Its changes have been undone."))
        << recovered.err.toStdString();
    EXPECT_FALSE(recovered.err.contains("Update completed successfully.")) << recovered.err.toStdString();
    EXPECT_EQ(treeDifferences(original, w->snapshot()), QStringList());

    const UpdateWorld::Run again = w->run({"--recover"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains("No interrupted update was found. Nothing has been changed.")) << again.err.toStdString();
    EXPECT_EQ(treeDifferences(original, w->snapshot()), QStringList());
}

// The undo removes only the folders the interrupted update made: killed after making the first
// of its two new folders, it leaves the second one, made by the operator since, where it is.
TEST_F(UpdaterBatchTest, UndoingAnUpdateKeepsTheFoldersItHadNotMade)
{
    const QString made = w->inst() + "/Help";
    const QString operators = w->inst() + "/Samples";
    const QJsonObject plan{{"op", "plan"}, {"installDir", w->inst()}, {"old", "3.15.0000"}, {"new", "3.30.0000"},
                           {"folders", QJsonArray{made, operators}}, {"files", QJsonArray()},
                           {"backupDirs", QJsonArray{w->inst() + "/.update-backup"}}};
    const QJsonObject mkdir{{"op", "mkdir"}, {"i", 0}};
    w->writeFile(w->inst() + "/.update-backup/journal", QJsonDocument(plan).toJson(QJsonDocument::Compact) + "\n"
                                                            + QJsonDocument(mkdir).toJson(QJsonDocument::Compact) + "\n");
    ASSERT_TRUE(QDir().mkdir(made));
    ASSERT_TRUE(QDir().mkdir(operators));
    const UpdateWorld::Run r = w->run({"--recover"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("An earlier update was interrupted. Its changes have been undone.")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(made));
    EXPECT_TRUE(QFileInfo(operators).isDir());
    EXPECT_FALSE(QFileInfo::exists(w->inst() + "/.update-backup"));
}
