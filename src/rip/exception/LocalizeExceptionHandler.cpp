#include "rip/exception/LocalizeExceptionHandler.h"

#include "cmn/logging/Level.h"
#include "cmn/util/MessageFormat.h"
#include "rip/localize/MissingResourceException.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
const char* const MSG_NO_RESOURCE = "NO RESOURCE [{0}]";
QMutex c_lock;
std::unique_ptr<LocalizeExceptionHandler> c_snglThis;
} // namespace

LocalizeExceptionHandler& LocalizeExceptionHandler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new LocalizeExceptionHandler());
    return *c_snglThis;
}

void LocalizeExceptionHandler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

bool LocalizeExceptionHandler::handleException(std::exception_ptr t)
{
    if (!t)
        return false;
    QString key;
    bool missing = false;
    try {
        std::rethrow_exception(t);
    } catch (const MissingResourceException& e) {
        missing = true;
        key = e.getKey();
    } catch (...) {
    }
    if (missing) {
        QMutexLocker guard(&i_lock);
        try {
            _log(cmn::Level::WARNING,
                 cmn::MessageFormat::format(QString::fromLatin1(MSG_NO_RESOURCE), {key}));
        } catch (...) {
        }
        return false;
    }
    (void)AbLoggingExceptionHandler::handleException(t);
    return false;
}

} // namespace rip
