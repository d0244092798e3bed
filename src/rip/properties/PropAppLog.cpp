/*
 * Passes this log's defaults to AbPropLog; _upTo_1_03 sets the file count without checking for an
 * existing value.
 */
#include "rip/properties/PropAppLog.h"

namespace rip {

PropAppLog::PropAppLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropAppLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(DEFAULT_FILE_NAME, LEVEL_INFO, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

void PropAppLog::_upTo_1_03()
{
    set(QString::fromLatin1(FILE_COUNT), DEFAULT_FILE_COUNT);
}

} // namespace rip
