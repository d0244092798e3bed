#pragma once

#include "rip/logging/LogSettings.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

#include <optional>

namespace rip {

// The settings of one log, a text property file in the environment folder: console and file
// output, the size limit of one file, the number of rotating files, the lowest level and, for
// the program-wide logs, the file name in the application log folder.
//
// The loggers read them when they are set up: getLogSettings() gives the values as the
// loggers take them, and querySettings("PropAppLog") finds the settings of a log by the name
// of its settings class. Failures of these files are reported to StderrExceptionHandler,
// since they happen while the logs are being set up.
class AbPropLog : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";

    static constexpr const char* CONSOLE_OUTPUT = "ConsoleOutput";
    static constexpr const char* FILE_OUTPUT = "FileOutput";
    static constexpr const char* FILE_SIZE = "FileSize";
    static constexpr const char* FILE_COUNT = "FileCount";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* FILE_NAME = "FileName";

    static constexpr const char* LEVEL_ALL = "ALL";
    static constexpr const char* LEVEL_INFO = "INFO";

    // "{0}{1}": the application log folder (with its separator) and "FileName"; a null text for
    // the per-job logs, which have no "FileName", or when the environment is not loaded.
    QString getLogfilePath() const;

    bool isConsoleOutput() const { return getBoolean(QString::fromLatin1(CONSOLE_OUTPUT)); }
    bool isFileOutput() const { return getBoolean(QString::fromLatin1(FILE_OUTPUT)); }
    qint32 getFileSize() const { return getInteger(QString::fromLatin1(FILE_SIZE)); }
    qint32 getFileCount() const { return getInteger(QString::fromLatin1(FILE_COUNT)); }
    QString getLevel() const { return getString(QString::fromLatin1(LEVEL)); }
    QString getFileName() const { return getString(QString::fromLatin1(FILE_NAME)); }

    // The values as the loggers take them; a key that is absent or cannot be read is absent.
    LogSettings getLogSettings() const;

    // The settings of the log whose settings class is named propClassName ("PropAppLog",
    // "PropFileIoLog", ... "PropCutLog"), through that class's singleton; nullopt for another
    // name.
    static std::optional<LogSettings> querySettings(const QString& propClassName);
    // The twelve class names, in the order of the log table.
    static QStringList settingsClassNames();

    // The upgrade step for stored versions below 1.03 (empty here).
    virtual void _upTo_1_03();

    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;

    // The constructor pattern (called by the singleton after construction): load, or write the
    // defaults to a new file; when that goes wrong the defaults are set in memory and the object
    // is usable.
    void _initInstance();

protected:
    AbPropLog(const char* fileName, const char* header);

    // Sets the defaults of the log keys where they are absent; fileName may be null (no key).
    void _setLogDefaults(const char* fileName, const char* level, qint32 fileSize, qint32 fileCount);

    cmn::AbExceptionHandler& _exceptionHandler() const override;

private:
    QString i_sFileName;
};

} // namespace rip
