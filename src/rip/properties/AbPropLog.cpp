/*
 * Loads the settings of each log from a property file and hands them out as plain LogSettings
 * values. _initInstance() builds the path and loads the file; a failure there is reported and
 * leaves defaults in memory. _setLogDefaults() fills only absent keys, while _versionChange()
 * upgrades values stored by an older version. Loggers come in through querySettings(), which maps
 * a class name to its singleton and returns a copy of the values.
 */
#include "rip/properties/AbPropLog.h"

#include "cmn/exception/StderrExceptionHandler.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/PropAppLog.h"
#include "rip/properties/PropCutLog.h"
#include "rip/properties/PropFileIoLog.h"
#include "rip/properties/PropGcLog.h"
#include "rip/properties/PropJobLog.h"
#include "rip/properties/PropPrintLog.h"
#include "rip/properties/PropPrinterDriverLog.h"
#include "rip/properties/PropPrnCmdLog.h"
#include "rip/properties/PropPrnStatLog.h"
#include "rip/properties/PropProcessLog.h"
#include "rip/properties/PropProfileDbLog.h"
#include "rip/properties/PropServiceLog.h"
#include "rip/properties/XmlEnv.h"

#include <stdexcept>

namespace rip {

namespace {

// Adds no separator of its own, so the folder put in {0} has to end with one: "Env/" and
// "A.properties" give "Env/A.properties".
const QString PATH_PATTERN = QStringLiteral("{0}{1}");

// Parses the stored text itself so that a missing or unusable number stays distinct from a real 0:
// "500" gives 500, while an absent key, "5MB" or a value beyond 32 bits gives nullopt.
std::optional<qint32> intValue(const AbTextProperty& p, const char* key)
{
    bool ok = false;
    const qint32 v = p.getString(QString::fromLatin1(key)).toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

std::optional<bool> boolValue(const AbTextProperty& p, const char* key)
{
    // getBoolean() alone cannot tell an absent key from a stored false, so presence is tested
    // first.
    if (!p.containsKey(QString::fromLatin1(key)))
        return std::nullopt;
    return p.getBoolean(QString::fromLatin1(key));
}

// The settings of one log class. Asked for on the thread that is reading that very file (a
// problem reported during the read sets up a log, which asks for its settings), the singleton
// refuses at once; the log then takes the class's compiled defaults instead of staying off.
template <class T>
LogSettings settingsOf()
{
    try {
        return T::getInstance().getLogSettings();
    } catch (const std::logic_error&) {
        // The defaults object is needed only for this call, because the settings are returned by
        // value. Exceptions other than std::logic_error pass on to the caller.
        return PropSingleton<T>::createDefaults()->getLogSettings();
    }
}

} // namespace

AbPropLog::AbPropLog(const char* fileName, const char* header) : i_sFileName(QString::fromLatin1(fileName))
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
    i_sHeader = QString::fromLatin1(header);
}

cmn::AbExceptionHandler& AbPropLog::_exceptionHandler() const
{
    return cmn::StderrExceptionHandler::getInstance();
}

void AbPropLog::_initInstance()
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        // A missing environment is thrown rather than returned, so it takes the same path as a
        // failed load: reported, then defaults.
        if (!env)
            throw std::runtime_error("the environment document is not loaded");
        i_sMyFullPath = cmn::MessageFormat::format(PATH_PATTERN, env->queryEnvDir_(), i_sFileName);
        _initProperty();
    } catch (...) {
        _exceptionHandler().handleCurrentException();
        _setDefaults();
    }
}

// Each key is tested separately, so a partly filled file keeps what it has: with "FileSize"
// present and "FileCount" absent, only the count comes from the arguments.
void AbPropLog::_setLogDefaults(const char* fileName, const char* level, qint32 fileSize, qint32 fileCount)
{
    if (!containsKey(QString::fromLatin1(CONSOLE_OUTPUT)))
        set(QString::fromLatin1(CONSOLE_OUTPUT), false);
    if (!containsKey(QString::fromLatin1(FILE_OUTPUT)))
        set(QString::fromLatin1(FILE_OUTPUT), true);
    if (!containsKey(QString::fromLatin1(FILE_SIZE)))
        set(QString::fromLatin1(FILE_SIZE), fileSize);
    if (!containsKey(QString::fromLatin1(FILE_COUNT)))
        set(QString::fromLatin1(FILE_COUNT), fileCount);
    if (!containsKey(QString::fromLatin1(LEVEL)))
        set(QString::fromLatin1(LEVEL), QString::fromLatin1(level));
    if (fileName && !containsKey(QString::fromLatin1(FILE_NAME)))
        set(QString::fromLatin1(FILE_NAME), QString::fromLatin1(fileName));
}

void AbPropLog::_upTo_1_03()
{
}

void AbPropLog::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    // The steps add up: a file at 1.01 goes through both, one at 1.02 only through the second.
    // This one overwrites a stored level, unlike the defaults, which spare existing keys.
    if (_isOlder(storedVersion, "1.02"))
        set(QString::fromLatin1(LEVEL), QString::fromLatin1(LEVEL_INFO));
    if (_isOlder(storedVersion, "1.03"))
        _upTo_1_03();
    AbTextProperty::_versionChange(storedVersion, currentVersion);
}

QString AbPropLog::getLogfilePath() const
{
    const QString name = getFileName();
    const XmlEnv* env = XmlEnv::getInstance();
    if (name.isNull() || !env)
        return QString();
    return cmn::MessageFormat::format(PATH_PATTERN, env->queryAppLogDir_(), name);
}

LogSettings AbPropLog::getLogSettings() const
{
    LogSettings s;
    s.consoleOutput = boolValue(*this, CONSOLE_OUTPUT);
    s.fileOutput = boolValue(*this, FILE_OUTPUT);
    s.fileSize = intValue(*this, FILE_SIZE);
    s.fileCount = intValue(*this, FILE_COUNT);
    s.level = getLevel();
    s.fileName = getFileName();
    return s;
}

QStringList AbPropLog::settingsClassNames()
{
    // Keep these names in step with the comparisons in querySettings(): a name listed here without
    // a branch there would yield nullopt.
    return {QStringLiteral("PropAppLog"),        QStringLiteral("PropFileIoLog"),   QStringLiteral("PropGcLog"),
            QStringLiteral("PropPrinterDriverLog"), QStringLiteral("PropPrnCmdLog"), QStringLiteral("PropPrnStatLog"),
            QStringLiteral("PropProcessLog"),    QStringLiteral("PropProfileDbLog"), QStringLiteral("PropServiceLog"),
            QStringLiteral("PropJobLog"),        QStringLiteral("PropPrintLog"),    QStringLiteral("PropCutLog")};
}

std::optional<LogSettings> AbPropLog::querySettings(const QString& name)
{
    // The template type has to be known at compile time, hence one branch per class. The
    // comparison is exact and case-sensitive.
    if (name == QLatin1String("PropAppLog"))
        return settingsOf<PropAppLog>();
    if (name == QLatin1String("PropFileIoLog"))
        return settingsOf<PropFileIoLog>();
    if (name == QLatin1String("PropGcLog"))
        return settingsOf<PropGcLog>();
    if (name == QLatin1String("PropPrinterDriverLog"))
        return settingsOf<PropPrinterDriverLog>();
    if (name == QLatin1String("PropPrnCmdLog"))
        return settingsOf<PropPrnCmdLog>();
    if (name == QLatin1String("PropPrnStatLog"))
        return settingsOf<PropPrnStatLog>();
    if (name == QLatin1String("PropProcessLog"))
        return settingsOf<PropProcessLog>();
    if (name == QLatin1String("PropProfileDbLog"))
        return settingsOf<PropProfileDbLog>();
    if (name == QLatin1String("PropServiceLog"))
        return settingsOf<PropServiceLog>();
    if (name == QLatin1String("PropJobLog"))
        return settingsOf<PropJobLog>();
    if (name == QLatin1String("PropPrintLog"))
        return settingsOf<PropPrintLog>();
    if (name == QLatin1String("PropCutLog"))
        return settingsOf<PropCutLog>();
    return std::nullopt;
}

} // namespace rip
