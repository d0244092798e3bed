#pragma once

#include "cmn/logging/Formatter.h"

#include <QMutex>

namespace cmn {

// The line of the log files:
//   "[" level "] " time stamp " " message line-separator [stack trace]
// The time stamp is the default locale's short date and short time followed by ":ss.SSS"
// ("12/21/26 1:05 PM:07.042" in en_US); the stack trace follows only when an exception is
// attached and ends with its own line separator. A failure while formatting returns the
// text built so far.
class DateFormatter final : public Formatter
{
public:
    QString format(const LogRecord& record) override;

    // The time stamp of a log line for the current time.
    static QString logDateString();

private:
    QMutex i_lock;
};

} // namespace cmn
