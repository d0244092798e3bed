#pragma once

#include "rip/exception/AbLoggingExceptionHandler.h"

namespace rip {

// The program-wide catch-all handler (see AbLoggingExceptionHandler for what it does by kind).
//
//     try { ... } catch (...) {
//         return SimpleExceptionHandler::getInstance().handleCurrentException();
//     }
class SimpleExceptionHandler final : public AbLoggingExceptionHandler
{
public:
    static SimpleExceptionHandler& getInstance();
    static void disposeInstance();

    // handleCurrentException for a failure whose message sends the operator to the log: when
    // the verdict is false, the pattern with the exception's description as {0} is also written
    // to the application log at warning level, whatever level the handler gives its kind.
    bool handleCurrentExceptionWithReason(const char* pattern);

private:
    SimpleExceptionHandler() = default;
};

} // namespace rip
