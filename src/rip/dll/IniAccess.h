#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace platform {
class ZvkIni3;
}

namespace rip {

// Binding of the initialisation-file library (the system's "win.ini"). Logs to the
// application log.
class IniAccess final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkIni3";

    static IniAccess& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // Setting of the stand-in: the initialisation file.
    static void setIniFile(const QString& path);

    // The value, or dflt when the key is missing (a null dflt gives none).
    QString getWinIniString(const QString& section, const QString& key, const QString& dflt);
    int setWinIniString(const QString& section, const QString& key, const QString& value);

private:
    IniAccess();
    static platform::ZvkIni3* _api();

    static std::unique_ptr<IniAccess> c_snglThis;
};

} // namespace rip
