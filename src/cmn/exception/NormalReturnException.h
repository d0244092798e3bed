#pragma once

#include "cmn/exception/AbMethodControlException.h"

namespace cmn {

// Flow-control exception: the operation finished early and successfully; nothing is logged. Raised only through ExceptionUtil.
class NormalReturnException final : public AbMethodControlException
{
public:
    explicit NormalReturnException(const std::source_location& point = std::source_location::current())
        : AbMethodControlException(point) {}
    explicit NormalReturnException(const QString& message,
                const std::source_location& point = std::source_location::current())
        : AbMethodControlException(message, point) {}
};

} // namespace cmn
