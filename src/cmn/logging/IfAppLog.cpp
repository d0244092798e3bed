/*
 * Asks for the installed log on each call, so no logger is cached here.
 */
#include "cmn/logging/IfAppLog.h"

#include "cmn/lang/Installed.h"

namespace cmn {

std::shared_ptr<Logger> IfAppLog::getAppLogger()
{
    const std::shared_ptr<IfAppLog> log = Installed<IfAppLog>::get();
    return log ? log->getLogger() : nullptr;
}

} // namespace cmn
