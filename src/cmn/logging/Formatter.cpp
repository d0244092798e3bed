/*
 * Builds the text of a log line from a record's level, message, parameters and exception. Failures
 * are absorbed here, so a bad pattern or a failing part still yields some text.
 */
#include "cmn/logging/Formatter.h"

#include "cmn/exception/ExceptionText.h"

#include "cmn/logging/LogRecord.h"
#include "cmn/util/MessageFormat.h"

namespace cmn {

QString Formatter::formatMessage(const LogRecord& record)
{
    const QString& msg = record.getMessage();
    const QVariantList& params = record.getParameters();
    if (params.isEmpty())
        return msg;
    // The closing brace is left out of the search so that placeholders with a format, such as
    // {0,number}, match too. A message whose only placeholder is {4} stays unchanged.
    if (!msg.contains(QLatin1String("{0")) && !msg.contains(QLatin1String("{1"))
        && !msg.contains(QLatin1String("{2")) && !msg.contains(QLatin1String("{3")))
        return msg;
    try {
        return MessageFormat::format(msg, params);
    } catch (...) {
        // A message that is not a valid pattern is written as it is.
        return msg;
    }
}

QString Formatter::formatLine(const LogRecord& record, const QString& stamp)
{
    // Declared outside the try block so that the parts added before a failure survive it.
    QString text;
    try {
        text += QLatin1Char('[');
        text += record.getLevel().getLocalizedName();
        text += QLatin1String("] ");
        // Only a null stamp is left out; an empty one would still add its space.
        if (!stamp.isNull()) {
            text += stamp;
            text += QLatin1Char(' ');
        }
        text += formatMessage(record);
        text += QLatin1Char('\n');
        if (record.getThrown())
            text += ExceptionText::getStackTrace(record.getThrown());
    } catch (...) {
    }
    return text;
}

} // namespace cmn
