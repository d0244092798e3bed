#include "rip/properties/PropPrnCmdLog.h"

namespace rip {

PropPrnCmdLog::PropPrnCmdLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropPrnCmdLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(DEFAULT_FILE_NAME, LEVEL_ALL, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
