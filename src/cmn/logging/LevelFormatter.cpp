/*
 * Holds the formatter's own mutex while a line is built from the record.
 */
#include "cmn/logging/LevelFormatter.h"

#include "cmn/logging/LogRecord.h"

namespace cmn {

QString LevelFormatter::format(const LogRecord& record)
{
    QMutexLocker guard(&i_lock);
    return formatLine(record, QString());
}

} // namespace cmn
