#pragma once

#include "cmn/exception/AbExceptionHandler.h"

#include <QRecursiveMutex>

namespace rip {

// For failures that are expected and harmless: logs "EXCEPTION WAS IGNORED (message)" at INFO
// in the application log (once the environment document is loaded) and answers true. No
// memory reclaim, no out-of-memory handling, no abort.
class IgnoreExceptionHandler final : public cmn::AbExceptionHandler
{
public:
    static IgnoreExceptionHandler& getInstance();
    static void disposeInstance();

    bool handleException(std::exception_ptr t) override;

private:
    IgnoreExceptionHandler() = default;

    QRecursiveMutex i_lock;
};

} // namespace rip
