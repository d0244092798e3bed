#pragma once

// Initialisation-file library: sections and keys of the system's "win.ini".

#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkIni3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The file (TOVRA_WININI_FILE, else "win.ini" in the system folder of ZvkFileIo3's rule).
    virtual void setIniFile(const QString& path) = 0;

    // Section and key ignore case; the default (which may be null) when the key is missing.
    virtual QString getWinIniString(IfNativeCallback& cb, const QString& section, const QString& key, const QString& dflt) = 0;
    // Changes the file under a lock every process takes ("<file>.lock"), writing it through a
    // file of its own renamed into place. Refuses (error 0x402) a line break anywhere, an empty
    // key, "=", "[" or "]" in the key and "]" in the section: they would change the file's lines.
    virtual int setWinIniString(IfNativeCallback& cb, const QString& section, const QString& key, const QString& value) = 0;

protected:
    ~ZvkIni3() = default;
};

inline constexpr const char* ZVKINI3_FACTORY = "ZvkIni3_create";
using ZvkIni3Factory = ZvkIni3* (*)();

} // namespace platform
