#include "rip/firewall/IcsControler.h"

#include "cmn/util/MessageFormat.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/PcMaclanLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/pcmaclan/PcMaclanControler.h"
#include "rip/properties/PropSvcICS.h"
#include "rip/service/ServiceControler.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<IcsControler> c_snglThis;
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr int HIVE = RegistryLiteral::HKEY_LOCAL_MACHINE;

const char* const MSG_REGISTERED = "IJ1_ICS000_REGISTER_EXCEPTION";
const char* const MSG_REGISTER_FAILED = "EJ1_ICS001_REGISTER_EXCEPTION";
const char* const MSG_STOP_SERVICE = "IJ1_SVC000_STOP_SERVICE";
const char* const MSG_STOP_SERVICE_FAILED = "EJ1_SVC001_STOP_SERVICE";
const char* const MSG_START_SERVICE = "IJ1_SVC002_START_SERVICE";
const char* const MSG_START_SERVICE_FAILED = "EJ1_SVC003_START_SERVICE";

QString text(const char* key, const QString& arg)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(arg));
}

QWidget* target()
{
    return ScmAccess::getInstance().getMessageComponent();
}

QString displayName()
{
    return ServiceControler::getInstance().getServiceDisplayName(PropSvcICS::getInstance());
}
} // namespace

IcsControler& IcsControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new IcsControler());
    return *c_snglThis;
}

void IcsControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

QString IcsControler::exceptionData(const QString& programPath)
{
    return cmn::MessageFormat::format(L(PTN_EXCEPTION), programPath, L(SCOPE), L(PcMaclanLiteral::PRG_FILE_SERVER));
}

void IcsControler::setMessageComponent(QWidget* component)
{
    ScmAccess::getInstance().setMessageComponent(component);
}

bool IcsControler::checkExceptions()
{
    try {
        const QString path = PcMaclanControler::getInstance().getAtServerPath();
        if (_checkAtServerException(path))
            return false;
        if (!_stopICS())
            return false;
        const bool registered = _registerAtServerException(path);
        _startICS();
        return registered;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool IcsControler::_checkAtServerException(const QString& path)
{
    RegistryAccess* reg = RegistryAccess::getInstance();
    return reg != nullptr && reg->isExistEntry(HIVE, L(RegistryLiteral::RKEY_ICS_STANDARD_APP_LIST), path);
}

bool IcsControler::_registerAtServerException(const QString& path)
{
    RegistryAccess* reg = RegistryAccess::getInstance();
    const bool written = reg != nullptr
                         && reg->setSzEntry(HIVE, L(RegistryLiteral::RKEY_ICS_STANDARD_APP_LIST), path,
                                            exceptionData(path)) == RegistryAccess::NATIVE_SUCCESS;
    const QString program = L(PcMaclanLiteral::PRG_FILE_SERVER);
    if (written)
        MsgIssue::quietInfo(target(), text(MSG_REGISTERED, program));
    else
        MsgIssue::warning(target(), text(MSG_REGISTER_FAILED, program));
    return written;
}

bool IcsControler::_stopICS()
{
    const QString display = displayName();
    MsgIssue::quietInfo(target(), text(MSG_STOP_SERVICE, display));
    if (ServiceControler::getInstance().stopService(PropSvcICS::getInstance()))
        return true;
    MsgIssue::warning(target(), text(MSG_STOP_SERVICE_FAILED, display));
    return false;
}

void IcsControler::_startICS()
{
    const QString display = displayName();
    MsgIssue::quietInfo(target(), text(MSG_START_SERVICE, display));
    if (!ServiceControler::getInstance().startService(PropSvcICS::getInstance()))
        MsgIssue::warning(target(), text(MSG_START_SERVICE_FAILED, display));
}

} // namespace rip
