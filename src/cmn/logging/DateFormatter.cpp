#include "cmn/logging/DateFormatter.h"

#include "cmn/logging/LogRecord.h"
#include "cmn/time/TimeCalc.h"


namespace cmn {

QString DateFormatter::logDateString()
{
    return TimeCalc::getLogDateString();
}

QString DateFormatter::format(const LogRecord& record)
{
    QMutexLocker guard(&i_lock);
    return formatLine(record, logDateString());
}

} // namespace cmn
