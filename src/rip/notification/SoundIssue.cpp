#include "rip/notification/SoundIssue.h"

#include "cmn/audio/AudioPlayer.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/properties/PropSound.h"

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

const char* keyOf(SoundIssue::Kind kind)
{
    switch (kind) {
    case SoundIssue::Kind::Info:
        return PropSound::INFO;
    case SoundIssue::Kind::Advice:
        return PropSound::ADVICE;
    case SoundIssue::Kind::Error:
        return PropSound::ERROR;
    case SoundIssue::Kind::Warning:
        return PropSound::WARNING;
    case SoundIssue::Kind::Detect:
        return PropSound::DETECT;
    }
    return PropSound::INFO;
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
        PropSound& prop = PropSound::getInstance();
        if (!prop.isNotify())
            return;
        const QString file = prop.getString(QString::fromLatin1(keyOf(kind)));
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
        if (PropSound::getInstance().isNotify())
            cmn::AudioPlayer::getInstance().start(file);
    } catch (...) {
        IgnoreExceptionHandler::getInstance().handleCurrentException();
    }
}

void SoundIssue::stop()
{
    try {
        if (PropSound::getInstance().isNotify())
            cmn::AudioPlayer::getInstance().stop();
    } catch (...) {
        IgnoreExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
