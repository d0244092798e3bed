/*
 * Creates loggers on demand and passes records to handlers. A log call is tested once against the
 * logger's effective level, then the record is published to this logger's handlers and those of
 * each ancestor, without testing the ancestors' levels. The name table, behind its own lock, holds
 * weak pointers, while each logger's mutex guards its level and handler list.
 */
#include "cmn/logging/Logger.h"

#include "cmn/logging/ConsoleHandler.h"
#include "cmn/logging/LevelFormatter.h"
#include "cmn/logging/LogRecord.h"

#include <QHash>

namespace cmn {

namespace {

QMutex& _managerLock()
{
    static QMutex c_lock;
    return c_lock;
}

QHash<QString, std::weak_ptr<Logger>>& _loggers()
{
    static QHash<QString, std::weak_ptr<Logger>> c_logger_m;
    return c_logger_m;
}

} // namespace

Logger::Logger(const QString& name, std::shared_ptr<Logger> parent)
    : i_sName(name), i_parent(std::move(parent))
{
}

Logger::~Logger() = default;

std::shared_ptr<Logger> Logger::getRootLogger()
{
    // The static shared pointer keeps the root, and so its level and handlers, alive between
    // calls; its initialisation runs once even if several threads arrive together.
    static const std::shared_ptr<Logger> c_root = [] {
        std::shared_ptr<Logger> root(new Logger(QString(""), nullptr));
        root->i_level = Level::INFO;
        auto console = std::make_shared<ConsoleHandler>();
        console->setLevel(Level::INFO);
        console->setFormatter(std::make_shared<LevelFormatter>());
        root->i_hdl_l.append(console);
        return root;
    }();
    return c_root;
}

std::shared_ptr<Logger> Logger::getLogger(const QString& name)
{
    if (name.isEmpty())
        return getRootLogger();
    auto root = getRootLogger();
    QMutexLocker guard(&_managerLock());
    auto& map = _loggers();
    // An unknown name yields an empty weak pointer, whose lock() is null just like that of a
    // logger already destroyed. In the second case a new logger is made, and the level and
    // handlers set on the old one are gone.
    if (auto found = map.value(name).lock())
        return found;
    std::shared_ptr<Logger> logger(new Logger(name, root));
    map.insert(name, logger);
    // Forget the names of loggers nobody holds any more.
    for (auto it = map.begin(); it != map.end();) {
        if (it->expired())
            it = map.erase(it);
        else
            ++it;
    }
    return logger;
}

void Logger::setLevel(std::optional<Level> level)
{
    QMutexLocker guard(&i_lock);
    i_level = level;
}

std::optional<Level> Logger::getLevel() const
{
    QMutexLocker guard(&i_lock);
    return i_level;
}

bool Logger::isLoggable(const Level& level) const
{
    for (const Logger* l = this; l != nullptr; l = l->i_parent.get()) {
        if (auto own = l->getLevel()) {
            // OFF needs its own test: a record logged at level OFF has the same number and would
            // pass the comparison below.
            if (*own == Level::OFF)
                return false;
            // With an own level of CONFIG (700), INFO (800) passes and FINE (500) does not.
            return level.intValue() >= own->intValue();
        }
    }
    return level.intValue() >= Level::INFO.intValue();
}

void Logger::addHandler(std::shared_ptr<Handler> handler)
{
    if (!handler)
        return;
    QMutexLocker guard(&i_lock);
    i_hdl_l.append(std::move(handler));
}

void Logger::removeHandler(const std::shared_ptr<Handler>& handler)
{
    QMutexLocker guard(&i_lock);
    // Removes every entry of this handler, as addHandler does not check for duplicates and one
    // added twice gets each record twice.
    i_hdl_l.removeAll(handler);
}

QList<std::shared_ptr<Handler>> Logger::getHandlers() const
{
    QMutexLocker guard(&i_lock);
    return i_hdl_l;
}

void Logger::log(const LogRecord& record)
{
    if (!isLoggable(record.getLevel()))
        return;
    // Works on a copy because the caller's record is const; a name already set on it is kept.
    LogRecord rec = record;
    if (rec.getLoggerName().isNull())
        rec.setLoggerName(i_sName);
    for (const Logger* l = this; l != nullptr; l = l->i_parent.get()) {
        // getHandlers returns a copy of the list, so no logger lock is held during publish and a
        // handler may itself add or remove handlers.
        for (const auto& h : l->getHandlers())
            h->publish(rec);
    }
}

void Logger::log(const Level& level, const QString& message)
{
    if (!isLoggable(level))
        return;
    log(LogRecord(level, message));
}

void Logger::log(const Level& level, const QString& message, const QVariant& param)
{
    // Tested here as well as in log(rec), so that a suppressed message costs no record.
    if (!isLoggable(level))
        return;
    LogRecord rec(level, message);
    rec.setParameters({param});
    log(rec);
}

void Logger::log(const Level& level, const QString& message, const QVariantList& params)
{
    if (!isLoggable(level))
        return;
    LogRecord rec(level, message);
    rec.setParameters(params);
    log(rec);
}

void Logger::log(const Level& level, const QString& message, std::exception_ptr thrown)
{
    if (!isLoggable(level))
        return;
    LogRecord rec(level, message);
    rec.setThrown(thrown);
    log(rec);
}

} // namespace cmn
