#include "rip/notification/SoundIssue.h"

#include "cmn/audio/AudioPlayer.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/instance/IfInstallation.h"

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
        const std::shared_ptr<IfInstallation> inst = IfInstallation::get();
        if (!inst || !inst->isSoundNotify())
            return;
        const QString file = inst->getSoundFile(kind);
        if (file.isEmpty())
            return;
        cmn::AudioPlayer::getInstance().play(file);
    } catch (...) {
        IgnoreExceptionHandler::getInstance().handleCurrentException();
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
        if (const std::shared_ptr<IfInstallation> inst = IfInstallation::get(); inst && inst->isSoundNotify())
            cmn::AudioPlayer::getInstance().start(file);
    } catch (...) {
        IgnoreExceptionHandler::getInstance().handleCurrentException();
    }
}

void SoundIssue::stop()
{
    try {
        if (const std::shared_ptr<IfInstallation> inst = IfInstallation::get(); inst && inst->isSoundNotify())
            cmn::AudioPlayer::getInstance().stop();
    } catch (...) {
        IgnoreExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
