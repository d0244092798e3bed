#pragma once

#include "cmn/exception/AbExceptionHandler.h"

#include <QRecursiveMutex>

namespace cmn {

// Prints "EXCEPTION WAS HANDLED" and the stack trace to standard error; answers false.
// Used during start-up before the environment document, and with it every log, exists.
class StderrExceptionHandler final : public AbExceptionHandler
{
public:
    static StderrExceptionHandler& getInstance();

    bool handleException(std::exception_ptr t) override;

private:
    StderrExceptionHandler() = default;

    QRecursiveMutex i_lock;
};

} // namespace cmn
