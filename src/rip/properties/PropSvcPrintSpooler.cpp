/*
 * Supplies 500 as the default watch interval for this service.
 */
#include "rip/properties/PropSvcPrintSpooler.h"

namespace rip {

qint32 PropSvcPrintSpooler::_getDefaultWatchInterval() const
{
    return 500;
}

} // namespace rip
