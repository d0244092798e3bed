/*
 * Supplies job log defaults, passing no file name because the logger provides it.
 */
#include "rip/properties/PropJobLog.h"

namespace rip {

PropJobLog::PropJobLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropJobLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(nullptr, LEVEL_INFO, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
