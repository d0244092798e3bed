#include "rip/exception/IgnoreExceptionHandler.h"

#include "cmn/exception/AbMethodControlException.h"
#include "cmn/exception/ExceptionText.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
const char* const MSG_IGNORED = "EXCEPTION WAS IGNORED ({0})";
QMutex c_lock;
std::unique_ptr<IgnoreExceptionHandler> c_snglThis;
} // namespace

IgnoreExceptionHandler& IgnoreExceptionHandler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new IgnoreExceptionHandler());
    return *c_snglThis;
}

void IgnoreExceptionHandler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

bool IgnoreExceptionHandler::handleException(std::exception_ptr t)
{
    QMutexLocker guard(&i_lock);
    try {
        // The message of a flow-control exception is never written to a log.
        QString message = cmn::ExceptionText::getMessage(t);
        try {
            if (t)
                std::rethrow_exception(t);
        } catch (const cmn::AbMethodControlException&) {
            message = QString("");
        } catch (...) {
        }
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->log(cmn::Level::INFO, QString::fromLatin1(MSG_IGNORED),
                                        QVariant(message));
    } catch (...) {
    }
    return true;
}

} // namespace rip
