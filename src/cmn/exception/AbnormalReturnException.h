#pragma once

#include "cmn/exception/AbMethodControlException.h"

namespace cmn {

// Flow-control exception: the operation failed in an expected way; logged at FINE with its throw point. Raised only through ExceptionUtil.
class AbnormalReturnException final : public AbMethodControlException
{
public:
    explicit AbnormalReturnException(const std::source_location& point = std::source_location::current())
        : AbMethodControlException(point) {}
    explicit AbnormalReturnException(const QString& message,
                const std::source_location& point = std::source_location::current())
        : AbMethodControlException(message, point) {}
};

} // namespace cmn
