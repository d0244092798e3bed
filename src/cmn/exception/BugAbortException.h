#pragma once

#include "cmn/exception/AbMethodControlException.h"

namespace cmn {

// Flow-control exception: an internal inconsistency; logged at SEVERE with its throw point, then the program is aborted. Raised only through ExceptionUtil.
class BugAbortException final : public AbMethodControlException
{
public:
    explicit BugAbortException(const std::source_location& point = std::source_location::current())
        : AbMethodControlException(point) {}
    explicit BugAbortException(const QString& message,
                const std::source_location& point = std::source_location::current())
        : AbMethodControlException(message, point) {}
};

} // namespace cmn
