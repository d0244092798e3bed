// A save killed at any moment leaves the file or its ".bak" as a complete document.
//
// The test binary runs itself again as the child: XmlCrashChild.SaveLoop saves in a loop while
// TOVRA_XML_CRASH_FILE names the file (and is skipped otherwise); the parent kills it with SIGKILL
// at random moments and checks what is on disk after each kill.

#include "XmlTestDocuments.h"

#include "rip/properties/AccessXml.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

using namespace rip;
using namespace xmltest;

namespace {

constexpr const char* ENV_FILE = "TOVRA_XML_CRASH_FILE";

// Two large variants, so that a write takes long enough to be interrupted half-way.
XmlSample variant(int which)
{
    XmlSample d;
    d.setDefaults();
    d.i_sTitle = which ? QStringLiteral("variant B") : QStringLiteral("variant A");
    for (int i = 0; i < 4000; ++i)
        d.i_lsNames.append(QStringLiteral("entry %1 of variant %2").arg(i).arg(which));
    d.i_dRatio = which ? 0.5 : 0.25;
    return d;
}

bool isComplete(const QString& path, const XmlSample& a, const XmlSample& b)
{
    if (!QFile::exists(path)) return false;
    auto d = std::dynamic_pointer_cast<XmlSample>(AccessXml::decodeFile(path));
    return d && (a.equals(d.get()) || b.equals(d.get()));
}

} // namespace

TEST(XmlCrashChild, SaveLoop)
{
    const QString file = qEnvironmentVariable(ENV_FILE);
    if (file.isEmpty()) GTEST_SKIP() << "runs only as the child of XmlCrashTest";
    registerTestClasses();
    XmlSample v[2] = {variant(0), variant(1)};
    for (int i = 0;; ++i) v[i % 2].saveProperty(file);
}

TEST(XmlCrashTest, KilledSavesLeaveACompleteFileOrBackup)
{
    registerTestClasses();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Crash.xml"));
    XmlSample a = variant(0), b = variant(1);
    ASSERT_TRUE(a.saveProperty(file));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ENV_FILE), file);
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    int seenB = 0;   // the child did save (the parent saved variant A)
    // How long a child may run before it is killed: doubled after a child that was killed before
    // it had written anything, so that a slow machine (or a sanitizer build) still gets saves to
    // interrupt.
    int window = 160;
    while (kills < 80 && (clock.elapsed() < 15000 || (kills < 20 && clock.elapsed() < 120000))) {
        const QDateTime before = QFileInfo(file).lastModified();
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("--gtest_filter=XmlCrashChild.SaveLoop")});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start();
        ASSERT_TRUE(child.waitForStarted(5000));
        QThread::msleep(40 + QRandomGenerator::global()->bounded(window - 40));
        child.kill();   // SIGKILL
        ASSERT_TRUE(child.waitForFinished(5000));
        ++kills;
        if (QFileInfo(file).lastModified() == before)
            window = std::min(window * 2, 8000);
        const bool fileOk = isComplete(file, a, b);
        const bool bakOk = isComplete(AbXmlProperty::backupPathOf(file), a, b);
        ASSERT_TRUE(fileOk || bakOk) << "after kill " << kills;
        // The loader gets a complete document back in any case.
        auto loaded = std::dynamic_pointer_cast<XmlSample>(AccessXml::loadProperty(file));
        ASSERT_TRUE(loaded) << "after kill " << kills;
        EXPECT_TRUE(a.equals(loaded.get()) || b.equals(loaded.get()));
        if (b.equals(loaded.get())) ++seenB;
    }
    EXPECT_GE(kills, 20);
    EXPECT_GT(seenB, 0);
}
