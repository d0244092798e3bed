#pragma once

#include "cmn/exception/ExceptionUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QString>

#include <source_location>

namespace rip::store {

// The handler the job and condition stores report their failures to.
inline cmn::AbExceptionHandler& handler()
{
    return SimpleExceptionHandler::getInstance();
}

// Leaves a store operation as failed (an abnormal return that its catch-all hands to the
// handler), with the reason for the log.
[[noreturn]] inline void fail(const QString& why, const std::source_location& point = std::source_location::current())
{
    cmn::ExceptionUtil::abnormalReturn(why, point);
}

} // namespace rip::store
