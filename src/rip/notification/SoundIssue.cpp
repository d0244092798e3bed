#include "rip/notification/SoundIssue.h"

#include "cmn/audio/AudioPlayer.h"
#include "cmn/lang/Installed.h"
#include "rip/logging/IfExceptionHandlers.h"
#include "rip/notification/IfSoundSettings.h"

#include <QMutex>

namespace rip {

namespace {

QMutex& observerLock()
{
    static QMutex lock;
    return lock;
}

std::function<void(SoundIssue::Kind)>& observer()
{
    static std::function<void(SoundIssue::Kind)> f;
    return f;
}

} // namespace

void SoundIssue::setObserver(std::function<void(Kind)> f)
{
    QMutexLocker guard(&observerLock());
    observer() = std::move(f);
}

void SoundIssue::_play(Kind kind)
{
    std::function<void(Kind)> f;
    {
        QMutexLocker guard(&observerLock());
        f = observer();
    }
    if (f)
        f(kind);
    try {
        const std::shared_ptr<IfSoundSettings> settings = cmn::Installed<IfSoundSettings>::get();
        if (!settings || !settings->isSoundNotify())
            return;
        const QString file = settings->getSoundFile(kind);
        if (file.isEmpty())
            return;
        cmn::AudioPlayer::getInstance().play(file);
    } catch (...) {
        IfExceptionHandlers::ignore().handleCurrentException();
    }
}

void SoundIssue::advice()
{
    _play(Kind::Advice);
}

void SoundIssue::detect()
{
    _play(Kind::Detect);
}

void SoundIssue::error()
{
    _play(Kind::Error);
}

void SoundIssue::info()
{
    _play(Kind::Info);
}

void SoundIssue::warning()
{
    _play(Kind::Warning);
}

void SoundIssue::start(const QString& file)
{
    try {
        if (const std::shared_ptr<IfSoundSettings> settings = cmn::Installed<IfSoundSettings>::get();
            settings && settings->isSoundNotify())
            cmn::AudioPlayer::getInstance().start(file);
    } catch (...) {
        IfExceptionHandlers::ignore().handleCurrentException();
    }
}

void SoundIssue::stop()
{
    try {
        if (const std::shared_ptr<IfSoundSettings> settings = cmn::Installed<IfSoundSettings>::get();
            settings && settings->isSoundNotify())
            cmn::AudioPlayer::getInstance().stop();
    } catch (...) {
        IfExceptionHandlers::ignore().handleCurrentException();
    }
}

} // namespace rip
