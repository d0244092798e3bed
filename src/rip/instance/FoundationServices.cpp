#include "rip/instance/FoundationServices.h"

#include "cmn/audio/IfNoticeSound.h"
#include "cmn/lang/Installed.h"
#include "cmn/logging/IfAppLog.h"
#include "cmn/util/IfMessageText.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/LocalizeExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/IfExceptionHandlers.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/notification/SoundIssue.h"

namespace rip {

namespace {

class AppLog final : public cmn::IfAppLog
{
public:
    std::shared_ptr<cmn::Logger> getLogger() override { return AppLogger::getLogger(); }
};

class NoticeSound final : public cmn::IfNoticeSound
{
public:
    void warning() override { SoundIssue::warning(); }
};

class MessageTexts final : public cmn::IfMessageText
{
public:
    QString getString(const QString& key) override { return MsgLocalizer::getInstance().getString(key); }
    QString getFormatString(const QString& key, const QVariant& arg) override
    {
        return MsgLocalizer::getInstance().getFormatString(key, arg);
    }
    bool isDefined(const QString& key) override { return MsgLocalizer::getInstance().IsDefined(key); }
};

class ExceptionHandlers final : public IfExceptionHandlers
{
public:
    cmn::AbExceptionHandler& getSimpleHandler() override { return SimpleExceptionHandler::getInstance(); }
    cmn::AbExceptionHandler& getIgnoreHandler() override { return IgnoreExceptionHandler::getInstance(); }
    cmn::AbExceptionHandler& getLocalizeHandler() override { return LocalizeExceptionHandler::getInstance(); }
};

} // namespace

void FoundationServices::install()
{
    cmn::Installed<cmn::IfAppLog>::install(std::make_shared<AppLog>());
    cmn::Installed<cmn::IfNoticeSound>::install(std::make_shared<NoticeSound>());
    cmn::Installed<cmn::IfMessageText>::install(std::make_shared<MessageTexts>());
    cmn::Installed<IfExceptionHandlers>::install(std::make_shared<ExceptionHandlers>());
}

} // namespace rip
