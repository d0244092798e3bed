#include "rip/properties/PropPrinterDriverLog.h"

namespace rip {

PropPrinterDriverLog::PropPrinterDriverLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropPrinterDriverLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(DEFAULT_FILE_NAME, LEVEL_ALL, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
