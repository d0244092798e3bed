#include "rip/service/ServiceAdapter.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/dll/ScmAccess.h"
#include "rip/properties/AbPropService.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

ServiceAdapter::ServiceAdapter(AbPropService& settings) : i_propSvc(&settings)
{
    ScmAccess& scm = ScmAccess::getInstance();
    cmn::BOOLEAN exists;
    i_bExist = scm.isExistService(XmlEnv::getInstance(), settings.getName(), exists) == ScmAccess::NATIVE_SUCCESS &&
               exists.booleanValue();
    if (i_bExist) {
        i_bIgnore = settings.getBoolean(L(AbPropService::IGNORE));
        i_sDisplay = scm.getServiceDisplayName(settings.getName());
    }
}

bool ServiceAdapter::start()
{
    return _run(true);
}

bool ServiceAdapter::stop()
{
    return _run(false);
}

bool ServiceAdapter::_run(bool start)
{
    const QString retryKey = L(start ? AbPropService::START_RETRY : AbPropService::STOP_RETRY);
    const QString timeoutKey = L(start ? AbPropService::START_TIMEOUT : AbPropService::STOP_TIMEOUT);
    if (i_propSvc->getInteger(retryKey) < 0)
        return true;
    ScmAccess& scm = ScmAccess::getInstance();
    for (qint32 attempt = 0;; ++attempt) {
        const qint32 interval = i_propSvc->getInteger(L(AbPropService::WATCH_INTERVAL));
        const qint32 timeout = i_propSvc->getInteger(timeoutKey);
        const int status = start ? scm.startService(XmlEnv::getInstance(), i_propSvc->getName(), interval, timeout)
                                 : scm.stopService(XmlEnv::getInstance(), i_propSvc->getName(), interval, timeout);
        if (status == ScmAccess::NATIVE_SUCCESS)
            return true;
        if (attempt + 1 > i_propSvc->getInteger(retryKey))
            return false;
    }
}

} // namespace rip
