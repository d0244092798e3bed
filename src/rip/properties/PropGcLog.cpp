/*
 * Supplies the GC log's names and defaults, running the general text-property defaults before the
 * log-specific ones.
 */
#include "rip/properties/PropGcLog.h"

namespace rip {

PropGcLog::PropGcLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropGcLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(DEFAULT_FILE_NAME, LEVEL_ALL, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
