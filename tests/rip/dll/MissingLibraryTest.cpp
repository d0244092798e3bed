#include "cmn/dll/NativeLibraryLoader.h"
#include "cmn/dll/NativeMessage.h"
#include "rip/dll/NativeProcess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

// Runs in a child process whose Bin folder holds no library (see below).
TEST(MissingLibraryTest, DISABLED_ChildUsesBindingsWithoutLibraries)
{
    rip::FoundationEnv::setLocalizeDir(qEnvironmentVariable("TOVRA_CHILD_LOCALIZE"));
    auto presenter = std::make_shared<rip::ScriptedMsgPresenter>();
    rip::MsgIssue::setPresenter(presenter);
    rip::Epilogue::setEndHook([](bool normal) { say(QStringLiteral("END %1").arg(normal ? 1 : 0)); });

    auto reg = rip::RegistryAccess::newInstance();
    say(QStringLiteral("REG %1").arg(reg->getSzEntry(rip::RegistryAccess::HKEY_LOCAL_MACHINE, "Software", "InstallDir").isNull()
                                         ? "null" : "value"));
    say(QStringLiteral("SET %1").arg(reg->setSzEntry(rip::RegistryAccess::HKEY_LOCAL_MACHINE, "Software", "A", "b")));

    say(QStringLiteral("COUNT %1").arg(rip::NativeProcess::getInstance().getProcessCount("init")));
    say(QStringLiteral("COUNT %1").arg(rip::NativeProcess::getInstance().getProcessCount("init")));

    cmn::NativeMessage::getInstance();
    try {
        cmn::NativeMessage::getInstance().getNativeMsg(2);
        say("MSGLIB TEXT");
    } catch (const cmn::NativeLibraryError&) {
        say("MSGLIB THROWS");
    }
    for (const auto& e : presenter->messages())
        say(QStringLiteral("MSG %1 %2").arg(e.kind == rip::MsgKind::Error ? "error" : "other", e.text));
}

TEST(MissingLibraryTest, LoadFailureShowsMessageAndEndsExceptForRegistry)
{
    QTemporaryDir emptyBin;
    QTemporaryDir loc;
    ASSERT_TRUE(emptyBin.isValid() && loc.isValid());
    ASSERT_TRUE(testsupport::writeFile(loc.filePath("Message.properties"), "EJ1_DLL000_LOAD=Cannot load the library {0}.\n"));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TOVRA_BIN_DIR", emptyBin.path());
    env.insert("TOVRA_CHILD_LOCALIZE", loc.path() + "/");
    env.insert("TOVRA_PLATFORM_DIR", loc.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=MissingLibraryTest.DISABLED_ChildUsesBindingsWithoutLibraries"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();

    EXPECT_EQ(out.count("No library [ZvkReg3]."), 1) << out.toStdString();
    EXPECT_TRUE(out.contains("REG null"));
    EXPECT_TRUE(out.contains("SET -1"));
    EXPECT_EQ(out.count("COUNT 0"), 2);
    EXPECT_EQ(out.count("MSG error Cannot load the library ZvkProc3."), 1) << out.toStdString();
    EXPECT_EQ(out.count("MSG "), 1);
    EXPECT_EQ(out.count("END 0"), 1);
    EXPECT_EQ(out.count("No library [ZvkMsg3]."), 1);
    EXPECT_TRUE(out.contains("MSGLIB THROWS"));
}

TEST(NativeLibraryLoaderTest, LoadsOnlyPlainNamesFromTheBinFolder)
{
    QString error;
    EXPECT_EQ(cmn::NativeLibraryLoader::resolve("../bin/ZvkMsg3", "ZvkMsg3_create", &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(cmn::NativeLibraryLoader::resolve("/usr/lib/libc", "malloc", nullptr), nullptr);

    const QString before = cmn::NativeLibraryLoader::getBinDir();
    EXPECT_EQ(before, testsupport::binDir());
    cmn::NativeLibraryLoader::setBinDir("/opt/demo/Bin");
    EXPECT_EQ(cmn::NativeLibraryLoader::libraryPath("ZvkReg3"), QStringLiteral("/opt/demo/Bin/libZvkReg3.so"));
    cmn::NativeLibraryLoader::setBinDir(QString());
    EXPECT_EQ(cmn::NativeLibraryLoader::getBinDir(), before);
    EXPECT_NE(cmn::NativeLibraryLoader::resolve("ZvkMsg3", "ZvkMsg3_create", nullptr), nullptr);
}
