#include "cmn/logging/DateFormatter.h"

#include "cmn/exception/ExceptionText.h"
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
    QString text;
    try {
        text += QLatin1Char('[');
        text += record.getLevel().getLocalizedName();
        text += QLatin1String("] ");
        text += logDateString();
        text += QLatin1Char(' ');
        text += formatMessage(record);
        text += QLatin1Char('\n');
        if (record.getThrown())
            text += ExceptionText::getStackTrace(record.getThrown());
    } catch (...) {
    }
    return text;
}

} // namespace cmn
