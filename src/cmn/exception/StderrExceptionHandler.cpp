#include "cmn/exception/StderrExceptionHandler.h"

#include "cmn/exception/ExceptionText.h"

#include <cstdio>

namespace cmn {

namespace {
const char* const MSG_HANDLED = "EXCEPTION WAS HANDLED";
}

StderrExceptionHandler& StderrExceptionHandler::getInstance()
{
    // A function-local static: created once on first use (thread-safe by the language).
    static StderrExceptionHandler c_snglThis;
    return c_snglThis;
}

bool StderrExceptionHandler::handleException(std::exception_ptr t)
{
    QMutexLocker guard(&i_lock);
    std::fputs(MSG_HANDLED, stderr);
    std::fputs("\n", stderr);
    if (t)
        std::fputs(ExceptionText::getStackTrace(t).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return false;
}

} // namespace cmn
