#pragma once

#include "cmn/logging/Level.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <exception>

namespace cmn {

// One log record: level, message (possibly a message-format pattern), its parameters and an
// attached exception.
class LogRecord
{
public:
    LogRecord(const Level& level, const QString& message)
        : i_level(level), i_sMessage(message), i_nTime(QDateTime::currentMSecsSinceEpoch()) {}

    const Level& getLevel() const { return i_level; }
    const QString& getMessage() const { return i_sMessage; }
    const QVariantList& getParameters() const { return i_prm_l; }
    void setParameters(const QVariantList& params) { i_prm_l = params; }
    std::exception_ptr getThrown() const { return i_thrown; }
    void setThrown(std::exception_ptr thrown) { i_thrown = thrown; }
    const QString& getLoggerName() const { return i_sLoggerName; }
    void setLoggerName(const QString& name) { i_sLoggerName = name; }
    // When the record was made. Kept as milliseconds since the epoch: the local time costs a
    // look at the time zone, which a line that formats its stamp once a minute need not take.
    QDateTime getTime() const { return QDateTime::fromMSecsSinceEpoch(i_nTime); }
    qint64 getMSecsSinceEpoch() const { return i_nTime; }

private:
    Level i_level;
    QString i_sMessage;
    QVariantList i_prm_l;
    std::exception_ptr i_thrown;
    QString i_sLoggerName;
    qint64 i_nTime;
};

} // namespace cmn
