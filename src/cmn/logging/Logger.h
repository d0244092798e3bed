#pragma once

#include "cmn/logging/Level.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <memory>
#include <optional>

namespace cmn {

class Handler;
class LogRecord;

// A named logger. The same name gives the same logger as long as somebody holds it. Every
// named logger has the root logger (name "") as parent; a record goes to the logger's own
// handlers and then to those of its ancestors. A logger without a level of its own takes its
// parent's; the root starts at INFO with one console handler.
class Logger
{
public:
    static std::shared_ptr<Logger> getLogger(const QString& name);
    static std::shared_ptr<Logger> getRootLogger();

    ~Logger();

    const QString& getName() const { return i_sName; }
    std::shared_ptr<Logger> getParent() const { return i_parent; }

    void setLevel(std::optional<Level> level);
    std::optional<Level> getLevel() const;
    // Whether a record of the level is written (own level, else the nearest ancestor's).
    bool isLoggable(const Level& level) const;

    void addHandler(std::shared_ptr<Handler> handler);
    void removeHandler(const std::shared_ptr<Handler>& handler);
    QList<std::shared_ptr<Handler>> getHandlers() const;

    void log(const LogRecord& record);
    void log(const Level& level, const QString& message);
    void log(const Level& level, const QString& message, const QVariant& param);
    void log(const Level& level, const QString& message, const QVariantList& params);
    void log(const Level& level, const QString& message, std::exception_ptr thrown);

    void severe(const QString& message) { log(Level::SEVERE, message); }
    void warning(const QString& message) { log(Level::WARNING, message); }
    void info(const QString& message) { log(Level::INFO, message); }
    void config(const QString& message) { log(Level::CONFIG, message); }
    void fine(const QString& message) { log(Level::FINE, message); }
    void finer(const QString& message) { log(Level::FINER, message); }
    void finest(const QString& message) { log(Level::FINEST, message); }

private:
    Logger(const QString& name, std::shared_ptr<Logger> parent);

    QString i_sName;
    std::shared_ptr<Logger> i_parent;
    mutable QMutex i_lock;
    std::optional<Level> i_level;
    QList<std::shared_ptr<Handler>> i_hdl_l;
};

} // namespace cmn
