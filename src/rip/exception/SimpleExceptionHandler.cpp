#include "rip/exception/SimpleExceptionHandler.h"

#include "cmn/exception/ExceptionText.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/logging/ProgramLoggers.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<SimpleExceptionHandler> c_snglThis;
} // namespace

SimpleExceptionHandler& SimpleExceptionHandler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new SimpleExceptionHandler());
    return *c_snglThis;
}

void SimpleExceptionHandler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

bool SimpleExceptionHandler::handleCurrentExceptionWithReason(const char* pattern)
{
    const std::exception_ptr why = std::current_exception();
    if (handleException(why))
        return true;
    try {
        if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
        {
            // The reason as the code worded it, without the name of the exception's class: the
            // operator is sent here to read it.
            QString reason = cmn::ExceptionText::getMessage(why);
            if (reason.isEmpty())
                reason = cmn::ExceptionText::getDescription(why);
            log->warning(cmn::MessageFormat::format(QString::fromLatin1(pattern), reason));
        }
    } catch (...) {
        // The log line is a help to the operator; the failure itself is handled.
    }
    return false;
}

} // namespace rip
