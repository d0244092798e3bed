#include "rip/properties/PropPrintLog.h"

namespace rip {

PropPrintLog::PropPrintLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropPrintLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(nullptr, LEVEL_INFO, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
