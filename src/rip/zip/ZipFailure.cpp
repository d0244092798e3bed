/*
 * Forwards the failure to the SimpleExceptionHandler singleton and returns its verdict.
 */
#include "rip/zip/ZipFailure.h"

#include "rip/exception/SimpleExceptionHandler.h"

namespace rip::zipfailure {

bool handle(const std::exception_ptr& failure)
{
    return SimpleExceptionHandler::getInstance().handleException(failure);
}

} // namespace rip::zipfailure
