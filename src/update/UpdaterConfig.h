#pragma once

// The updater's product configuration: the registry keys it reads and writes, the editions it
// knows, the shortcut files and the installer package. Installation scripts and test fixtures
// write the same keys (docs/updater.md).

#include <array>

namespace update {

struct Edition
{
    const char* upgradeCode;   // packed installer upgrade code, 32 hexadecimal digits
    const char* displayName;
    const char* key;           // what "Product.%d" and "ProductName" of Module.list name
};

class UpdaterConfig final
{
public:
    UpdaterConfig() = delete;

    static constexpr const char* MAKER_NAME = "Zorvik";
    static constexpr const char* PRODUCT_NAME = "VuzadIziriRIZ";
    // Key of the updater's own settings for the dialog framework.
    static constexpr const char* APP_REGISTRY_KEY = "ZORVIK";

    static constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);
    // The installation's key, shared with the workstation.
    static constexpr const char* INSTALL_KEY = R"(SOFTWARE\Zorvik\VuzadIziriRIZ\)";
    static constexpr const char* INSTALL_DIR_VALUE = "InstallDir";
    static constexpr const char* VERSION_VALUE = "Version";

    // One key per installed edition, named by its upgrade code.
    static constexpr const char* UPGRADE_CODES_KEY = R"(SOFTWARE\Zorvik\Installer\UpgradeCodes\)";
    // The cached installer package of the older release: the value LocalPackage of
    // PACKAGE_KEY_PREFIX + OLD_RELEASE_PRODUCT_CODE + PACKAGE_KEY_SUFFIX.
    static constexpr const char* PACKAGE_KEY_PREFIX = R"(SOFTWARE\Zorvik\Installer\Products\)";
    static constexpr const char* PACKAGE_KEY_SUFFIX = R"(\InstallProperties\)";
    static constexpr const char* LOCAL_PACKAGE_VALUE = "LocalPackage";
    static constexpr const char* OLD_RELEASE_PRODUCT_CODE = "3E0B9A1F7C2D4E5F8A6B1C0D2E3F4A5B";
    // The release whose cached package is replaced, and the new package in the Module folder.
    static constexpr const char* PACKAGE_RELEASE_VERSION = "3.20.0000";
    static constexpr const char* NEW_PACKAGE_FILE = "VuzadIziriRIZ.pkg";

    // Tested in this order; the first whose key exists is the installed edition.
    static constexpr std::array<Edition, 5> EDITIONS{{
        {"6D1F0E2A9B3C4D5E8F7A6B5C4D3E2F10", "VuzadIziriRIZ Pro", "PRO"},
        {"7E2A1F3B0C4D5E6F9A8B7C6D5E4F3A21", "VuzadIziriRIZ Standard", "STD"},
        {"8F3B2A4C1D5E6F7A0B9C8D7E6F5A4B32", "VuzadIziriRIZ Lite", "LITE"},
        {"9A4C3B5D2E6F7A8B1C0D9E8F7A6B5C43", "VuzadIziriRIZ Cut", "CUT"},
        {"0B5D4C6E3F7A8B9C2D1E0F9A8B7C6D54", "VuzadIziriRIZ Trial", "TRIAL"},
    }};

    // Shortcuts are desktop entries: a shortcut name "X.lnk" is the file "X.desktop".
    static constexpr const char* SHORTCUT_EXTENSION = ".desktop";
    static constexpr const char* SKNAME_PRINTER = "Printer";
    static constexpr const char* SKNAME_WORK = "Work";
    static constexpr const char* SKNAME_PROFILE = "Profile";
    static constexpr const char* SKNAME_PROGRAM = "Program";   // the product's shortcut in the program group
    static constexpr const char* SKNAME_DESKTOP = "Desktop";   // the product's shortcut on the desktop
    static constexpr const char* SHORTCUT_PRINTER = "Printer Management.";
    static constexpr const char* SHORTCUT_PRINTER_JP = "プリンタ管理";
    static constexpr const char* SHORTCUT_WORK = "Change work folder.";
    static constexpr const char* SHORTCUT_WORK_JP = "作業フォルダの変更";
    static constexpr const char* SHORTCUT_PROFILE = "Tintbook";
    static constexpr const char* SHORTCUT_PRODUCT = "VuzadIziriRIZ";
    // The printer shortcut's name before the release whose package is replaced.
    static constexpr const char* SHORTCUT_PRINTER_OLD = "Printer Control.";

    static constexpr const char* LANG_JP = "JP";
};

} // namespace update
