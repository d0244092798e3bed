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

private:
    SimpleExceptionHandler() = default;
};

} // namespace rip
