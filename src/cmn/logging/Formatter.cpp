#include "cmn/logging/Formatter.h"

#include "cmn/logging/LogRecord.h"
#include "cmn/util/MessageFormat.h"

namespace cmn {

QString Formatter::formatMessage(const LogRecord& record)
{
    const QString& msg = record.getMessage();
    const QVariantList& params = record.getParameters();
    if (params.isEmpty())
        return msg;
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

} // namespace cmn
