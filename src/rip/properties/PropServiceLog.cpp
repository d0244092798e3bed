/*
 * Supplies a log settings class with its file name, header text and default log values.
 */
#include "rip/properties/PropServiceLog.h"

namespace rip {

PropServiceLog::PropServiceLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropServiceLog::_setDefaults()
{
    // The general property defaults go in before the log's own values.
    AbTextProperty::_setDefaults();
    _setLogDefaults(DEFAULT_FILE_NAME, LEVEL_ALL, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
