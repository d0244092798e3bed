#pragma once

// Shared by the foundation tests: a handler that records log records, and the set-up of a
// test process (environment loaded, logs without files, the application log captured).

#include "cmn/logging/Handler.h"
#include "cmn/logging/LevelFormatter.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>

#include <memory>
#include <ostream>

// Readable failure output for texts (one definition for the test headers that want it).
#ifndef TOVRA_TEST_QSTRING_PRINTTO
#define TOVRA_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
#endif

namespace testlog {

class RecordingHandler final : public cmn::Handler
{
public:
    void publish(const cmn::LogRecord& record) override
    {
        if (!isLoggable(record))
            return;
        QMutexLocker guard(&i_lock);
        i_rec_l.append(record);
    }
    void flush() override {}
    void close() override {}

    QList<cmn::LogRecord> records() const
    {
        QMutexLocker guard(&i_lock);
        return i_rec_l;
    }
    // Each record as the console writes it: "[LEVEL] message\n" and the stack trace.
    QStringList lines() const
    {
        cmn::LevelFormatter fmt;
        QStringList out;
        for (const auto& r : records())
            out.append(fmt.format(r));
        return out;
    }
    void clear()
    {
        QMutexLocker guard(&i_lock);
        i_rec_l.clear();
    }

private:
    mutable QMutex i_lock;
    QList<cmn::LogRecord> i_rec_l;
};

// The compiled defaults of the log settings sets, as the settings files start.
inline rip::LogSettings testDefaults(const QString& prop)
{
    struct Row { const char* prop; const char* file; const char* level; qint32 size; qint32 count; };
    static const Row rows[] = {
        {"PropAppLog", "APPLICATION.log", "INFO", 10485760, 2},
        {"PropFileIoLog", "FileIo.log", "ALL", 5242880, 2},
        {"PropGcLog", "GC.log", "ALL", 5242880, 2},
        {"PropPrinterDriverLog", "PrinterDriver.log", "ALL", 5242880, 2},
        {"PropPrnCmdLog", "PrinterCommand.log", "ALL", 1048576, 2},
        {"PropPrnStatLog", "PrinterStatus.log", "INFO", 5242880, 2},
        {"PropProcessLog", "Process.log", "ALL", 5242880, 2},
        {"PropProfileDbLog", "ProfileDB.log", "ALL", 5242880, 2},
        {"PropServiceLog", "Service.log", "ALL", 5242880, 2},
        {"PropJobLog", nullptr, "INFO", 10485760, 1},
        {"PropPrintLog", nullptr, "INFO", 10485760, 1},
        {"PropCutLog", nullptr, "INFO", 10485760, 1},
    };
    rip::LogSettings s;
    for (const Row& r : rows) {
        if (prop == QLatin1String(r.prop)) {
            s.consoleOutput = false;
            s.fileOutput = true;
            s.fileSize = r.size;
            s.fileCount = r.count;
            s.level = QString::fromLatin1(r.level);
            s.fileName = r.file ? QString::fromLatin1(r.file) : QString();
        }
    }
    return s;
}

// Log settings of a test process: no files, no console, every level; a set named in
// `files` writes files with the given settings.
inline QMap<QString, rip::LogSettings>& fileSettings()
{
    static QMap<QString, rip::LogSettings> c_map;
    return c_map;
}

inline std::shared_ptr<RecordingHandler> appLog()
{
    static std::shared_ptr<RecordingHandler> c_rec = [] {
        auto rec = std::make_shared<RecordingHandler>();
        rip::AppLogger::getLogger()->addHandler(rec);
        return rec;
    }();
    return c_rec;
}

// The source tree's localisation bundles.
inline QString sourceLocalizeDir()
{
    return QDir::cleanPath(QStringLiteral(TOVRA_SOURCE_DIR "/resources/localize")) + QLatin1Char('/');
}

// Installs the test environment once per process; logDir receives program-wide log files.
inline void installFoundation(const QString& logDir)
{
    rip::FoundationEnv::setEnvLoaded(true);
    rip::FoundationEnv::setAppLogDir(logDir);
    rip::FoundationEnv::setLocalizeDir(sourceLocalizeDir());
    rip::FoundationEnv::setProductName(QStringLiteral("TestProduct"));
    rip::FoundationEnv::setLogSettingsOverride([](const QString& prop) -> std::optional<rip::LogSettings> {
        if (fileSettings().contains(prop))
            return fileSettings().value(prop);
        rip::LogSettings s = testDefaults(prop);
        s.consoleOutput = false;
        s.fileOutput = false;
        s.level = QStringLiteral("ALL");
        return s;
    });
    appLog();
}

} // namespace testlog
