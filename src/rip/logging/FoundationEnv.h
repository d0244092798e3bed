#pragma once

#include "rip/logging/LogSettings.h"

#include <QString>

#include <functional>
#include <optional>

namespace rip {

// What the loggers, handlers and localisers need of the installation: whether the environment
// document is loaded, the log and localisation folders, the log settings sets and the product
// name. Each answer comes from an override when one is set (tests, tools), otherwise from the
// installation: the environment document (XmlEnv) once it exists; before that the log folder
// is "<install>/Log/" and the localisation folder "<install>/Localize/", <install> being
// $TOVRA_INSTALL_DIR or the parent of the program's folder. $TOVRA_LOCALIZE_DIR, when set,
// names the localisation folder (for running from a source tree: <tree>/resources/localize).
class FoundationEnv final
{
public:
    FoundationEnv() = delete;

    // Whether the environment document is loaded; the logging handlers write nothing before.
    static bool isEnvLoaded();
    // The application log folder, with a trailing separator.
    static QString queryAppLogDir_();
    // The localisation folder, with a trailing separator.
    static QString queryLocalizeDir_();
    // The settings of a log by the class name of its settings set ("PropAppLog", ...): its
    // settings file (AbPropLog) once the environment document exists, else all absent.
    static LogSettings getLogSettings(const QString& propClassName);
    // The file of a program-wide log: the log folder and the set's "FileName".
    static QString getLogfilePath(const QString& propClassName);
    // The product name used in messages.
    static QString getProductName();

    // Overrides; an empty function or null text removes the override.
    static void setEnvLoaded(std::optional<bool> loaded);
    static void setAppLogDir(const QString& dirWithSeparator);
    static void setLocalizeDir(const QString& dirWithSeparator);
    static void setLogSettingsOverride(std::function<std::optional<LogSettings>(const QString&)> f);
    static void setProductName(const QString& name);
    // Removes every override.
    static void resetOverrides();
};

} // namespace rip
