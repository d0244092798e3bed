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
    // The time the record was made, which is also one clock reading fewer per line.
    return formatLine(record, TimeCalc::logDateStringAt(record.getMSecsSinceEpoch()));
}

} // namespace cmn
