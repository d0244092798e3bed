#include "cmn/audio/AudioPlayer.h"
#include "rip/logging/LogCapture.h"
#include "rip/notification/SoundIssue.h"
#include "rip/properties/PropSound.h"
#include "rip/properties/XmlEnv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace {

class SoundIssueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }
    void SetUp() override
    {
        rip::XmlEnv::setInstallDirSource([this] { return i_install.path(); });
        i_env = std::make_shared<rip::XmlEnv>();
        rip::PropSound::disposeInstance();
    }
    void TearDown() override
    {
        waitIdle();
        rip::PropSound::disposeInstance();
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }
    static void waitIdle()
    {
        QElapsedTimer t;
        t.start();
        while (cmn::AudioPlayer::getActiveThreadCount() > 0 && t.elapsed() < 10000)
            QThread::msleep(5);
    }

    QTemporaryDir i_install;
    std::shared_ptr<rip::XmlEnv> i_env;
};

} // namespace

TEST_F(SoundIssueTest, PlaysOnlyWhenNotifyIsOnAndTheKindHasAFile)
{
    rip::PropSound& prop = rip::PropSound::getInstance();
    struct Case
    {
        bool notify;
        QString file;
        bool plays;
    };
    const Case cases[] = {
        {false, i_install.filePath(QStringLiteral("chord.wav")), false},
        {true, QStringLiteral(""), false},
        {true, i_install.filePath(QStringLiteral("chord.wav")), true}, // missing file: silent, no error
    };
    for (const Case& c : cases) {
        prop.set(QString::fromLatin1(rip::PropSound::NOTIFY), c.notify);
        prop.set(QString::fromLatin1(rip::PropSound::WARNING), c.file);
        const qint64 before = cmn::AudioPlayer::getStartedCount();
        EXPECT_NO_THROW(rip::SoundIssue::warning());
        EXPECT_EQ(cmn::AudioPlayer::getStartedCount() - before, c.plays ? 1 : 0)
            << c.notify << " " << c.file.toStdString();
        waitIdle();
    }
}
