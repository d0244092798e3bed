#pragma once

#include <QString>

#include <QtGlobal>

namespace cmn {

// Plays the notification sounds (WAV files) on threads of their own, so that no caller waits
// for a sound: one-shot playback, or one file repeated until stop(). A machine without an audio
// output, a missing file or an unsupported format plays nothing and reports nothing.
//
// Every start() and stop() begins a new playback generation; a playback thread ends as soon as
// its generation is no longer the current one, so a loop from before a stop never keeps
// playing beside the loop of a later start.
class AudioPlayer
{
public:
    // Bytes of sound data moved to the output at a time.
    static constexpr qint32 EXTERNAL_BUFFER_SIZE = 128000;

    static AudioPlayer& getInstance();

    virtual ~AudioPlayer() = default;

    // One-shot playback; ignored while a sound is playing.
    virtual void play(const QString& path);
    // Looped playback until stop(); ignored while a sound is playing.
    virtual void start(const QString& path);
    // Ends the running playback after its current chunk.
    virtual void stop();

    bool isPlaying() const;
    // Number of playback threads still running (also those finishing after a stop).
    static qint32 getActiveThreadCount();
    // Number of playbacks started since the process began.
    static qint64 getStartedCount();

private:
    AudioPlayer() = default;

    bool _getPlaying() const;
    void _setPlaying(bool playing);
    bool _getCancel() const;
    void _setCancel(bool cancel);
};

} // namespace cmn
