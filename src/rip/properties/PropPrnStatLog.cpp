#include "rip/properties/PropPrnStatLog.h"

namespace rip {

PropPrnStatLog::PropPrnStatLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropPrnStatLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(DEFAULT_FILE_NAME, LEVEL_INFO, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

void PropPrnStatLog::_upTo_1_03()
{
    set(QString::fromLatin1(FILE_SIZE), DEFAULT_FILE_SIZE);
    set(QString::fromLatin1(FILE_COUNT), DEFAULT_FILE_COUNT);
}

} // namespace rip
