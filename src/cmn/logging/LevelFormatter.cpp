#include "cmn/logging/LevelFormatter.h"

#include "cmn/exception/ExceptionText.h"
#include "cmn/logging/LogRecord.h"

namespace cmn {

QString LevelFormatter::format(const LogRecord& record)
{
    QMutexLocker guard(&i_lock);
    QString text;
    try {
        text += QLatin1Char('[');
        text += record.getLevel().getLocalizedName();
        text += QLatin1String("] ");
        text += formatMessage(record);
        text += QLatin1Char('\n');
        if (record.getThrown())
            text += ExceptionText::getStackTrace(record.getThrown());
    } catch (...) {
    }
    return text;
}

} // namespace cmn
