// The registry file as the updater reads and writes it.

#include "support/TestSupport.h"
#include "update/UpdaterConfig.h"
#include "update/UpdaterRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

using update::UpdaterConfig;
using update::UpdaterRegistry;

namespace {

constexpr int HKLM = UpdaterConfig::HKEY_LOCAL_MACHINE;
const QString KEY = QString::fromLatin1(UpdaterConfig::INSTALL_KEY);

// The installation key as a set-up script writes the registry file.
const QByteArray SCRIPT_FILE = R"({"80000002": {"keys": {"software": {"name": "Software", "keys": {"zorvik":
  {"name": "Zorvik", "keys": {"vuzadiziririz": {"name": "VuzadIziriRIZ", "values": {"installdir": {"name":
  "InstallDir", "type": "sz", "data": "/opt/tovra"}, "port": {"name": "Port", "type": "dword", "data": 3}}}}}}}}}})";

} // namespace

TEST(UpdaterRegistryTest, ReadsTheWorkstationsFileAndWritesItInPlace)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("registry.json");
    testsupport::writeFile(file, SCRIPT_FILE);
    UpdaterRegistry reg(file);
    QString value;
    // The path and the value name are written in another case than in the file, as lookups must
    // ignore case.
    EXPECT_TRUE(reg.readString(HKLM, "software\\ZORVIK\\VuzadIziriRIZ", "installdir", value));
    EXPECT_EQ(value, "/opt/tovra");
    // Missing keys and values, other types and other hives read as empty.
    for (const auto& [root, name] : {std::pair{HKLM, "Version"}, std::pair{HKLM, "Port"}, std::pair{int(0x80000001u), "InstallDir"}}) {
        // value still holds "/opt/tovra" on the first pass, so a failed read has to clear it. It
        // must become empty but not null.
        EXPECT_FALSE(reg.readString(root, KEY, name, value));
        EXPECT_TRUE(value.isEmpty());
        EXPECT_FALSE(value.isNull());
    }
    EXPECT_FALSE(reg.readString(HKLM, "SOFTWARE\\Nobody", "InstallDir", value));
    // A key that holds only subkeys and no values exists too.
    EXPECT_TRUE(reg.existsKey(HKLM, "SOFTWARE\\Zorvik"));
    EXPECT_FALSE(reg.existsKey(HKLM, "SOFTWARE\\Zorvik\\Installer"));

    // A write replaces the file as a whole: a reader that had it open still sees the old one.
    QFile reader(file);
    // Opened before the write and read after it. Had the write gone into the same file, readAll
    // would return the new content.
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    ASSERT_TRUE(reg.writeString(HKLM, KEY, "Version", "3.30.0000"));
    EXPECT_EQ(reader.readAll(), SCRIPT_FILE);
    EXPECT_TRUE(reg.readString(HKLM, KEY, "Version", value));
    EXPECT_EQ(value, "3.30.0000");
    EXPECT_TRUE(reg.readString(HKLM, KEY, "InstallDir", value));   // the rest is kept
    // Neither New nor Key exists yet; the write creates the whole chain.
    ASSERT_TRUE(reg.writeString(HKLM, "SOFTWARE\\Zorvik\\New\\Key", "Name", "v"));
    EXPECT_TRUE(reg.existsKey(HKLM, "SOFTWARE\\Zorvik\\New"));
}

TEST(UpdaterRegistryTest, WriteWaitsForTheLockAndFailsWhenItStaysTaken)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("registry.json");
    testsupport::writeFile(file, SCRIPT_FILE);
    UpdaterRegistry reg(file);
    // Short, because the first write below has to wait this time out in full before it fails.
    reg.setLockTimeout(200);

    // Takes the lock of the same file within this process, which must keep the registry out just
    // as another process would.
    auto other = std::make_unique<platform::FileLock>(file, 0);
    ASSERT_TRUE(other->isLocked());
    EXPECT_FALSE(reg.writeString(HKLM, KEY, "Version", "3.30.0000"));
    EXPECT_EQ(testsupport::readFile(file), SCRIPT_FILE);

    // Far longer than the 100 ms for which the thread still holds the lock.
    reg.setLockTimeout(5000);
    // Destroying the lock object releases it. The test thread leaves other alone until join(), so
    // the two don't touch the pointer at once.
    std::thread release([&] {
        QThread::msleep(100);
        other.reset();
    });
    // Checked with EXPECT, not ASSERT: leaving the test here would destroy a thread not yet
    // joined, which ends the program.
    EXPECT_TRUE(reg.writeString(HKLM, KEY, "Version", "3.30.0000"));
    release.join();
    QString value;
    EXPECT_TRUE(reg.readString(HKLM, KEY, "Version", value));
    EXPECT_EQ(value, "3.30.0000");
}
