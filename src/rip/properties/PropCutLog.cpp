/*
 * Fills the cut log defaults: the base class's first, then the log-specific ones.
 */
#include "rip/properties/PropCutLog.h"

namespace rip {

PropCutLog::PropCutLog() : AbPropLog(MY_FILE_NAME, MY_HEADER)
{
}

void PropCutLog::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setLogDefaults(nullptr, LEVEL_INFO, DEFAULT_FILE_SIZE, DEFAULT_FILE_COUNT);
}

} // namespace rip
