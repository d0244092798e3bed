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
        : i_level(level), i_sMessage(message), i_dtTime(QDateTime::currentDateTime()) {}

    const Level& getLevel() const { return i_level; }
    const QString& getMessage() const { return i_sMessage; }
    const QVariantList& getParameters() const { return i_prm_l; }
    void setParameters(const QVariantList& params) { i_prm_l = params; }
    std::exception_ptr getThrown() const { return i_thrown; }
    void setThrown(std::exception_ptr thrown) { i_thrown = thrown; }
    const QString& getLoggerName() const { return i_sLoggerName; }
    void setLoggerName(const QString& name) { i_sLoggerName = name; }
    const QDateTime& getTime() const { return i_dtTime; }

private:
    Level i_level;
    QString i_sMessage;
    QVariantList i_prm_l;
    std::exception_ptr i_thrown;
    QString i_sLoggerName;
    QDateTime i_dtTime;
};

} // namespace cmn
