#include "cmn/audio/AudioPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <optional>
#include <thread>

namespace cmn {

namespace {

// Pause of a loop whose file could not be played, so that a missing device or file does not
// make the loop spin.
constexpr qint64 RETRY_PAUSE_MS = 1000;
// Extra time allowed for the output to play out what it holds.
constexpr qint64 DRAIN_SLACK_MS = 1000;

struct PlayState
{
    QMutex lock;
    QWaitCondition cond;
    bool playing = false;  // c_bPlaying
    bool cancel = false;   // c_bCancel: a stop was asked since the last start
    // The playback generation: a thread plays only while its generation is the current one.
    quint64 generation = 0;
    qint32 active = 0;
    qint64 started = 0;
};

// Never destroyed: playback threads may still finish while the process ends.
PlayState& state()
{
    static PlayState* s = new PlayState();
    return *s;
}

bool isCancelled(quint64 generation)
{
    PlayState& s = state();
    QMutexLocker guard(&s.lock);
    // A stop or a later start has begun a new generation.
    return s.generation != generation;
}

quint16 le16(const char* p)
{
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

quint32 le32(const char* p)
{
    return quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) | (quint32(quint8(p[2])) << 16)
        | (quint32(quint8(p[3])) << 24);
}

struct WavStream
{
    QAudioFormat format;
    qint64 dataOffset = 0;
    qint64 dataSize = 0;
};

// Reads the RIFF/WAVE header: the format chunk and where the sample data lies.
std::optional<WavStream> openWav(QFile& file)
{
    char riff[12];
    if (file.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavStream wav;
    bool haveFormat = false;
    for (;;) {
        char head[8];
        if (file.read(head, 8) != 8)
            return std::nullopt;
        const qint64 size = le32(head + 4);
        if (memcmp(head, "fmt ", 4) == 0) {
            if (size < 16 || size > 1024)
                return std::nullopt;
            const QByteArray fmt = file.read(size);
            if (fmt.size() != size)
                return std::nullopt;
            quint16 tag = le16(fmt.constData());
            const quint16 channels = le16(fmt.constData() + 2);
            const quint32 rate = le32(fmt.constData() + 4);
            const quint16 bits = le16(fmt.constData() + 14);
            if (tag == 0xFFFE && size >= 26)
                tag = le16(fmt.constData() + 24); // extensible: the sub-format's tag
            QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
            if (tag == 1 && bits == 8)
                sample = QAudioFormat::UInt8;
            else if (tag == 1 && bits == 16)
                sample = QAudioFormat::Int16;
            else if (tag == 1 && bits == 32)
                sample = QAudioFormat::Int32;
            else if (tag == 3 && bits == 32)
                sample = QAudioFormat::Float;
            if (sample == QAudioFormat::Unknown || channels == 0 || rate == 0)
                return std::nullopt;
            wav.format.setSampleFormat(sample);
            wav.format.setChannelCount(channels);
            wav.format.setSampleRate(int(rate));
            haveFormat = true;
            if (size % 2 != 0)
                file.skip(1);
        } else if (memcmp(head, "data", 4) == 0) {
            if (!haveFormat)
                return std::nullopt;
            wav.dataOffset = file.pos();
            wav.dataSize = qMin(size, file.size() - wav.dataOffset);
            return wav;
        } else {
            // Chunks the player does not need (also empty ones) are passed over.
            const qint64 skip = size + (size % 2);
            if (skip > 0 && file.skip(skip) != skip)
                return std::nullopt;
        }
    }
}

// Plays the file once; false when it could not be played at all.
bool playOnce(const QString& path, quint64 generation)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<WavStream> wav = openWav(file);
    // A file without samples counts as unplayable, so that a loop over it pauses between tries.
    if (!wav || wav->dataSize <= 0)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wav->format))
        return false;
    QAudioSink sink(device, wav->format);
    QIODevice* line = sink.start();
    if (line == nullptr || sink.error() != QAudio::NoError) {
        sink.stop();
        return false;
    }
    file.seek(wav->dataOffset);
    qint64 left = wav->dataSize;
    QByteArray chunk;
    bool ok = true;
    while (left > 0 && !isCancelled(generation) && ok) {
        chunk = file.read(qMin<qint64>(AudioPlayer::EXTERNAL_BUFFER_SIZE, left));
        if (chunk.isEmpty())
            break;
        left -= chunk.size();
        // Writing waits while the output's buffer is full.
        qint64 done = 0;
        while (done < chunk.size()) {
            if (sink.error() != QAudio::NoError) {
                ok = false;
                break;
            }
            const qint64 n = line->write(chunk.constData() + done, chunk.size() - done);
            if (n < 0) {
                ok = false;
                break;
            }
            done += n;
            if (n == 0)
                QThread::msleep(10);
        }
    }
    // Drain: let the output play what it holds.
    const qint64 held = qMax<qint64>(0, sink.bufferSize() - sink.bytesFree());
    const qint64 heldMs = wav->format.durationForBytes(qint32(qMin<qint64>(held, 1 << 30))) / 1000;
    QDeadlineTimer drain(heldMs + DRAIN_SLACK_MS);
    while (!drain.hasExpired() && sink.error() == QAudio::NoError && sink.bytesFree() < sink.bufferSize())
        QThread::msleep(10);
    sink.stop();
    return ok;
}

void runOneShot(QString path, quint64 generation)
{
    playOnce(path, generation);
    PlayState& s = state();
    QMutexLocker guard(&s.lock);
    if (s.generation == generation)
        s.playing = false;
    --s.active;
    s.cond.wakeAll();
}

void runLoop(QString path, quint64 generation)
{
    while (!isCancelled(generation)) {
        if (playOnce(path, generation))
            continue;
        PlayState& s = state();
        QMutexLocker guard(&s.lock);
        if (s.generation == generation)
            s.cond.wait(&s.lock, QDeadlineTimer(RETRY_PAUSE_MS));
    }
    PlayState& s = state();
    QMutexLocker guard(&s.lock);
    if (s.generation == generation)
        s.cancel = false;
    --s.active;
    s.cond.wakeAll();
}

} // namespace

AudioPlayer& AudioPlayer::getInstance()
{
    static AudioPlayer c_snglThis;
    return c_snglThis;
}

bool AudioPlayer::_getPlaying() const
{
    QMutexLocker guard(&state().lock);
    return state().playing;
}

void AudioPlayer::_setPlaying(bool playing)
{
    QMutexLocker guard(&state().lock);
    state().playing = playing;
}

bool AudioPlayer::_getCancel() const
{
    QMutexLocker guard(&state().lock);
    return state().cancel;
}

void AudioPlayer::_setCancel(bool cancel)
{
    QMutexLocker guard(&state().lock);
    state().cancel = cancel;
}

bool AudioPlayer::isPlaying() const
{
    return _getPlaying();
}

qint32 AudioPlayer::getActiveThreadCount()
{
    QMutexLocker guard(&state().lock);
    return state().active;
}

qint64 AudioPlayer::getStartedCount()
{
    QMutexLocker guard(&state().lock);
    return state().started;
}

void AudioPlayer::play(const QString& path)
{
    PlayState& s = state();
    quint64 generation = 0;
    {
        QMutexLocker guard(&s.lock);
        if (s.playing)
            return;
        s.playing = true;
        generation = s.generation;
        ++s.active;
        ++s.started;
    }
    try {
        std::thread(runOneShot, path, generation).detach();
    } catch (...) {
        QMutexLocker guard(&s.lock);
        s.playing = false;
        --s.active;
    }
}

void AudioPlayer::start(const QString& path)
{
    PlayState& s = state();
    quint64 generation = 0;
    {
        QMutexLocker guard(&s.lock);
        if (s.playing)
            return;
        s.cancel = false;
        s.playing = true;
        generation = ++s.generation;
        ++s.active;
        ++s.started;
        s.cond.wakeAll();
    }
    try {
        std::thread(runLoop, path, generation).detach();
    } catch (...) {
        QMutexLocker guard(&s.lock);
        s.playing = false;
        --s.active;
    }
}

void AudioPlayer::stop()
{
    PlayState& s = state();
    QMutexLocker guard(&s.lock);
    s.cancel = true;
    s.playing = false;
    ++s.generation;
    s.cond.wakeAll();
}

} // namespace cmn
