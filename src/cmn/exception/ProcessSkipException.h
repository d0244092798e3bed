#pragma once

#include "cmn/exception/AbMethodControlException.h"

namespace cmn {

// Flow-control exception: the rest of the operation is skipped; nothing is logged. Raised only through ExceptionUtil.
class ProcessSkipException final : public AbMethodControlException
{
public:
    explicit ProcessSkipException(const std::source_location& point = std::source_location::current())
        : AbMethodControlException(point) {}
    explicit ProcessSkipException(const QString& message,
                const std::source_location& point = std::source_location::current())
        : AbMethodControlException(message, point) {}
};

} // namespace cmn
