#pragma once

#include "cmn/logging/Level.h"

#include <QMutex>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace cmn {

class Formatter;
class LogRecord;

// Receives the failures of a handler that must not escape to the logging code.
class ErrorManager
{
public:
    enum Code { GENERIC_FAILURE = 0, WRITE_FAILURE = 1, FLUSH_FAILURE = 2, CLOSE_FAILURE = 3,
                OPEN_FAILURE = 4, FORMAT_FAILURE = 5 };

    virtual ~ErrorManager() = default;
    // Writes the first failure to standard error; later ones are dropped.
    virtual void error(const QString& message, std::exception_ptr e, Code code);

private:
    QMutex i_lock;
    bool i_bReported = false;
};

// Base of the log handlers attached to loggers. A handler has a level (ALL unless set), an
// optional filter, a formatter and an error manager.
class Handler
{
public:
    using Filter = std::function<bool(const LogRecord&)>;

    virtual ~Handler() = default;

    virtual void publish(const LogRecord& record) = 0;
    virtual void flush() = 0;
    virtual void close() = 0;

    void setFormatter(std::shared_ptr<Formatter> formatter);
    std::shared_ptr<Formatter> getFormatter() const;
    void setLevel(const Level& level);
    Level getLevel() const;
    void setFilter(Filter filter);
    void setErrorManager(std::shared_ptr<ErrorManager> manager);
    std::shared_ptr<ErrorManager> getErrorManager() const;

    // Whether the record reaches this handler: at or above its level and accepted by its filter.
    virtual bool isLoggable(const LogRecord& record) const;

protected:
    Handler();
    void reportError(const QString& message, std::exception_ptr e, ErrorManager::Code code);

private:
    mutable QMutex i_lockCfg;
    std::shared_ptr<Formatter> i_fmt;
    Level i_level = Level::ALL;
    Filter i_filter;
    std::shared_ptr<ErrorManager> i_err;
};

} // namespace cmn
