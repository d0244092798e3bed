#include "cmn/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using cmn::AudioPlayer;

namespace {

// A short 8 kHz 16-bit mono WAV of silence.
QString writeWav(const QTemporaryDir& dir, int ms)
{
    const QString path = dir.filePath(QStringLiteral("notify.wav"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    const quint32 rate = 8000;
    const quint32 dataSize = rate * 2 * quint32(ms) / 1000;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    f.write(QByteArray(int(dataSize), '\0'));
    return path;
}

bool waitFor(const std::function<bool()>& cond, int msMax = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > msMax)
            return false;
        QThread::msleep(5);
    }
    return true;
}

class AudioPlayerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        AudioPlayer::getInstance().stop();
        EXPECT_TRUE(waitFor([] { return AudioPlayer::getActiveThreadCount() == 0; }));
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(AudioPlayerTest, PlayReturnsAtOnceAndEndsQuietlyWithOrWithoutAudio)
{
    AudioPlayer& player = AudioPlayer::getInstance();
    // A sound long enough that a play that waited for it could not return sooner, however busy
    // the machine.
    constexpr int SOUND_MS = 2000;
    const QString wav = writeWav(dir, SOUND_MS);
    for (const QString& path : {wav, dir.filePath(QStringLiteral("missing.wav")), QString()}) {
        QElapsedTimer t;
        t.start();
        player.play(path);
        EXPECT_LT(t.elapsed(), SOUND_MS) << "play must not wait for the sound";
        ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); })) << path.toStdString();
    }
}

TEST_F(AudioPlayerTest, PlayWhilePlayingIsIgnored)
{
    AudioPlayer& player = AudioPlayer::getInstance();
    const QString wav = writeWav(dir, 100);
    player.start(wav);
    player.play(wav);
    player.start(wav);
    EXPECT_EQ(AudioPlayer::getActiveThreadCount(), 1);
}

TEST_F(AudioPlayerTest, StopThenStartLeavesOnlyTheNewLoopPlaying)
{
    AudioPlayer& player = AudioPlayer::getInstance();
    const QString wav = writeWav(dir, 300);
    player.start(wav);
    ASSERT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.start(wav);
    EXPECT_TRUE(player.isPlaying());
    // The loop of the first start ends; only the second one goes on.
    EXPECT_TRUE(waitFor([] { return AudioPlayer::getActiveThreadCount() == 1; }));
    QThread::msleep(100);
    EXPECT_EQ(AudioPlayer::getActiveThreadCount(), 1);
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_TRUE(waitFor([] { return AudioPlayer::getActiveThreadCount() == 0; }));
    // After the loop a one-shot sound plays again. Without an audio output it may be over
    // before the next line, so what shows is that it started and then ends.
    const qint64 started = AudioPlayer::getStartedCount();
    player.play(wav);
    EXPECT_EQ(AudioPlayer::getStartedCount(), started + 1);
    EXPECT_TRUE(waitFor([&] { return !player.isPlaying() && AudioPlayer::getActiveThreadCount() == 0; }));
}
