/*
 * Exercises what the program does with its settings backups when it ends, against a throwaway
 * installation in a temporary folder. The fixture points the process-wide environment at that
 * folder and puts the shared state back afterwards, because both test groups run in one process.
 * The first group calls the backup step directly and compares the Backup folder and the archive
 * entries with what the package calls for. The second goes through the whole exit path with a
 * terminator that records the code instead of ending the process, then looks at whether older
 * backups were replaced.
 */
#include "../io/ZipTestTools.h"

#include "rip/epilogue/Epilogue.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// An installation whose settings folders each hold one file, with its environment document.
class InstallationFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_sRoot = i_dir.filePath("install");
        // Each file's content is its own relative path. The .bak file is there to be left out of
        // the environment archive, which the entry check below relies on.
        for (const char* f : {"Env/AppEnv.xml", "Env/AppEnv.xml.bak", "Env/Gui.properties", "Condition/01/Cl/Default/Condition.properties",
                              "Adjust/Cut/010201/Thin.properties", "Profile/Profile.mdb", "Profile/Input/sRGB.icc",
                              "Log/App.log", "Printer/Printer_01.properties"})
            ASSERT_TRUE(testsupport::writeFile(i_dir.filePath(QStringLiteral("install/") + f), QByteArray(f)));
        const QString root = i_sRoot;
        // An environment left from earlier is dropped first, so that the one made below takes its
        // paths from the temporary folder. The lambda holds its own copy of the root, so it
        // doesn't depend on the fixture's members.
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        i_env = std::make_unique<rip::XmlEnv>();
        // AppStat outlives the test, so the package the tests overwrite is kept here and put back
        // in TearDown.
        i_sPackage = rip::AppStat::getInstance().getPackageDesc();
    }

    void TearDown() override
    {
        rip::AppStat::getInstance().setPackageDesc(i_sPackage);
        i_env.reset();
        rip::XmlEnv::setInstallDirSource({});
    }

    QString backup(const QString& name) const { return i_sRoot + QStringLiteral("/Backup/") + name; }

    QTemporaryDir i_dir;
    QString i_sRoot;
    QString i_sPackage;
    std::unique_ptr<rip::XmlEnv> i_env;
};

class SettingsArchiveTest : public InstallationFixture, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SettingsArchiveTest, EachSettingsFolderGoesIntoItsOwnArchiveByPackage)
{
    // Every package except qnp2 counts as multi-printer: tovra expects PRINTERs.qnare, while qnp2
    // expects CONDITIONs.qnare. The installation holds both source folders in either case, so the
    // choice must come from the package.
    const bool multiPrinter = QString::fromLatin1(GetParam()) != QLatin1String("qnp2");
    rip::AppStat::getInstance().setPackageDesc(QString::fromLatin1(GetParam()));
    // An archive of the previous end is replaced.
    ASSERT_TRUE(testsupport::writeFile(backup("ENVs.qnare"), "previous"));

    ASSERT_TRUE(rip::Epilogue::_backupFiles());

    QStringList expected{"ADJUSTs.qnare", "AppEnv.xml", "ENVs.qnare", "LOGs.qnare", "ProfileDB.qnare"};
    expected << (multiPrinter ? QStringLiteral("PRINTERs.qnare") : QStringLiteral("CONDITIONs.qnare"));
    // List comparison depends on order, and the package's own archive was appended last.
    // CONDITIONs.qnare, for example, has to move up between AppEnv.xml and ENVs.qnare.
    expected.sort();
    EXPECT_EQ(ziptest::listTree(i_sRoot + QStringLiteral("/Backup")), expected);
    EXPECT_EQ(testsupport::readFile(backup("AppEnv.xml")), testsupport::readFile(i_env->getXmlPath()));

    // Each archive holds its folder's files, entries named from the installation, and nothing
    // else (the program writes its own logs and log settings meanwhile; backup copies never go in).
    const QMap<QString, QString> entries{
        {"ENVs.qnare", "Env/AppEnv.xml Env/Gui.properties"},
        {"ADJUSTs.qnare", "Adjust/Cut/010201/Thin.properties"},
        {"ProfileDB.qnare", "Profile/Profile.mdb"},
        {"LOGs.qnare", "Log/App.log"},
        {"PRINTERs.qnare", "Printer/Printer_01.properties"},
        {"CONDITIONs.qnare", "Condition/01/Cl/Default/Condition.properties"},
    };
    for (const QString& name : expected) {
        if (!name.endsWith(QLatin1String(".qnare")))
            continue;
        SCOPED_TRACE(name.toStdString());
        const QStringList names = ziptest::listNames(backup(name));
        const QStringList wanted = entries[name].split(QLatin1Char(' '));
        // The top folder comes from the first wanted entry: Adjust/Cut/010201/Thin.properties
        // gives Adjust/, and no entry of that archive may lie outside it.
        const QString folder = wanted.first().section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
        for (const QString& w : wanted)
            EXPECT_TRUE(names.contains(w)) << w.toStdString();
        for (const QString& n : names) {
            EXPECT_TRUE(n.startsWith(folder)) << n.toStdString();
            EXPECT_FALSE(n.endsWith(QLatin1String(".bak"))) << n.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, SettingsArchiveTest, ::testing::Values("qnp2", "tovra"));

// How the end of the program is decided: a normal exit writes the backups and ends with 0; an
// abort, or a normal exit after exhausted memory was recorded, leaves the backups as they were
// and ends with 1.
struct EndCase
{
    const char* name;
    bool normal;
    bool outOfMemory;
    // The one code the terminator is expected to receive.
    int code;
};

class ShutDownEndTest : public InstallationFixture, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(ShutDownEndTest, OnlyANormalExitWritesTheBackups)
{
    const EndCase c = GetParam();
    ASSERT_TRUE(testsupport::writeFile(backup("ENVs.qnare"), "previous"));
    rip::AppStat& stat = rip::AppStat::getInstance();
    stat.setOutOfMemory(c.outOfMemory);
    QList<int> codes;
    rip::Epilogue::resetForTest();
    // The recorder returns, so the checks after the exit can run. It refers to the local list,
    // which is why the old terminator must be back before this test ends.
    const auto old = rip::Epilogue::setTerminator([&codes](int code) { codes << code; });

    rip::Epilogue::getInstance().exit(c.normal);
    // A second request while the first one ran is turned away.
    rip::Epilogue::getInstance().abort();

    rip::Epilogue::setTerminator(old);
    rip::Epilogue::resetForTest();
    stat.setOutOfMemory(false);
    // Comparing the whole list also proves that the terminator ran just once: a second code from
    // the abort would make it longer.
    EXPECT_EQ(codes, QList<int>{c.code});
    EXPECT_TRUE(stat.isFinalizing());
    // The exit leaves this flag set in the shared AppStat, so it is cleared for the tests that
    // follow.
    stat.setFinalizing(false);
    const bool written = c.code == 0;
    // The marker text stands for the older backup; any other content means the archive was
    // rewritten.
    EXPECT_EQ(testsupport::readFile(backup("ENVs.qnare")) != QByteArray("previous"), written);
    EXPECT_EQ(QFileInfo::exists(backup("ADJUSTs.qnare")), written);
    EXPECT_EQ(QFileInfo::exists(backup("AppEnv.xml")), written);
}

INSTANTIATE_TEST_SUITE_P(Ends, ShutDownEndTest,
                         ::testing::Values(EndCase{"Normal", true, false, 0}, EndCase{"Abort", false, false, 1},
                                           EndCase{"NormalAfterOutOfMemory", true, true, 1}),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

} // namespace
