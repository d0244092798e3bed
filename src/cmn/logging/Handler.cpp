/*
 * Holds the settings the concrete handlers share: formatter, level, filter and error manager.
 * i_lockCfg guards them, and getters return copies, so a handler can go on using what it fetched
 * while another thread changes the settings.
 */
#include "cmn/logging/Handler.h"

#include "cmn/exception/ExceptionText.h"
#include "cmn/logging/Formatter.h"
#include "cmn/logging/LogRecord.h"

#include <cstdio>

namespace cmn {

void ErrorManager::error(const QString& message, std::exception_ptr e, Code code)
{
    QMutexLocker guard(&i_lock);
    // Only the first failure is printed, so a handler that fails on each record does not flood
    // standard error.
    if (i_bReported)
        return;
    i_bReported = true;
    QString text = QStringLiteral("log handler failure %1: %2\n").arg(int(code)).arg(message);
    if (e)
        text += ExceptionText::getStackTrace(e);
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

Handler::Handler() : i_err(std::make_shared<ErrorManager>()) {}

void Handler::setFormatter(std::shared_ptr<Formatter> formatter)
{
    QMutexLocker guard(&i_lockCfg);
    i_fmt = std::move(formatter);
}

std::shared_ptr<Formatter> Handler::getFormatter() const
{
    QMutexLocker guard(&i_lockCfg);
    return i_fmt;
}

void Handler::setLevel(const Level& level)
{
    QMutexLocker guard(&i_lockCfg);
    i_level = level;
}

Level Handler::getLevel() const
{
    QMutexLocker guard(&i_lockCfg);
    return i_level;
}

void Handler::setFilter(Filter filter)
{
    QMutexLocker guard(&i_lockCfg);
    i_filter = std::move(filter);
}

// A null manager is ignored, which keeps the one from the constructor or the last valid call in
// place.
void Handler::setErrorManager(std::shared_ptr<ErrorManager> manager)
{
    QMutexLocker guard(&i_lockCfg);
    if (manager)
        i_err = std::move(manager);
}

std::shared_ptr<ErrorManager> Handler::getErrorManager() const
{
    QMutexLocker guard(&i_lockCfg);
    return i_err;
}

// A record at exactly the handler's level passes; level OFF refuses even a record whose own level
// is OFF.
bool Handler::isLoggable(const LogRecord& record) const
{
    Filter filter;
    {
        QMutexLocker guard(&i_lockCfg);
        if (record.getLevel().intValue() < i_level.intValue() || i_level == Level::OFF)
            return false;
        // Copied so that the filter runs after the lock is released. QMutex is not recursive, so a
        // filter calling getLevel() on this handler would otherwise deadlock.
        filter = i_filter;
    }
    return !filter || filter(record);
}

void Handler::reportError(const QString& message, std::exception_ptr e, ErrorManager::Code code)
{
    if (auto mgr = getErrorManager())
        mgr->error(message, e, code);
}

} // namespace cmn
