#pragma once

#include "rip/logging/LogSettings.h"

#include <QString>

#include <memory>
#include <optional>

namespace rip {

// What the base reaches of the installation's settings and files, which the stores hold: the
// environment document, the text property files (versions, logs, debug settings) and the file
// operations; the sound settings are the messages' own (IfSoundSettings). The stores' answers
// are installed at start-up as cmn::Installed<IfInstallation> (LayerServices::install()). Until then, and in a run that
// installs none, the base answers as before the environment document exists: no folders, unit
// or log settings from it, no product, files looked up directly, one printer.
class IfInstallation
{
public:
    virtual ~IfInstallation() = default;

    // Whether the environment document is loaded.
    virtual bool isEnvLoaded() = 0;
    // The folders the environment document names, with a trailing separator; absent while it is
    // not loaded.
    virtual std::optional<QString> queryAppLogDir_() = 0;
    virtual std::optional<QString> queryLocalizeDir_() = 0;
    virtual std::optional<QString> queryImageDir_() = 0;
    // The environment document's length unit (UnitUtil's unit indexes); absent while it is not
    // loaded or has none.
    virtual std::optional<qint32> getLengthUnit() = 0;
    // The settings of a log by the class name of its settings set ("PropAppLog", ...); absent
    // while the environment document is not loaded or the settings cannot be read.
    virtual std::optional<LogSettings> queryLogSettings(const QString& propClassName) = 0;
    // The version settings' product name used in messages (empty when there is none, or while
    // the environment document is not loaded) and product.
    virtual QString getProductName() = 0;
    virtual QString getProduct() = 0;
    // Whether a file exists, looked up by the file operations; false when the lookup failed
    // (and was reported).
    virtual bool isExist(const QString& path, bool& exists) = 0;
    // The most printers the debug settings allow.
    virtual qint32 getMaxPrinter() = 0;

    // The installed object; null while none is installed.
    static std::shared_ptr<IfInstallation> get();
    // Whether a file exists: through the installed object, else looked up directly. False also
    // when the lookup failed.
    static bool isFileExist(const QString& path);
};

} // namespace rip
