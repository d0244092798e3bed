#pragma once

#include <QString>

namespace cmn {

class LogRecord;
class Handler;

// Turns a record into text for a handler.
class Formatter
{
public:
    virtual ~Formatter() = default;

    virtual QString format(const LogRecord& record) = 0;
    // Text written before the first record and after the last one (none by default).
    virtual QString getHead(const Handler*) { return QString(""); }
    virtual QString getTail(const Handler*) { return QString(""); }

    // The record's message: formatted with its parameters by the message-format rules when it
    // has parameters and holds one of the placeholders {0} to {3}; otherwise (and when it is not
    // a valid pattern) unchanged.
    static QString formatMessage(const LogRecord& record);

protected:
    // "[" level "] " [stamp " "] message line-separator [stack trace]; a failure while
    // formatting returns the text built so far.
    static QString formatLine(const LogRecord& record, const QString& stamp);
};

} // namespace cmn
