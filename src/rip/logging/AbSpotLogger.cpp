#include "rip/logging/AbSpotLogger.h"

#include "cmn/logging/Logger.h"
#include "rip/logging/IfExceptionHandlers.h"

namespace rip {

AbSpotLogger::AbSpotLogger(const QString& path) : i_sPath(path) {}

void AbSpotLogger::_init()
{
    try {
        i_logger = cmn::Logger::getLogger(i_sPath);
        _initLogger(i_logger, _getLogProperty(), i_sPath);
    } catch (...) {
        IfExceptionHandlers::simple().handleCurrentException();
    }
}

} // namespace rip
