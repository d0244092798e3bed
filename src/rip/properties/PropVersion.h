#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

#include <QString>

class QFileInfo;

#include <functional>
#include <optional>

namespace rip {

// "Version.properties" in the Bin folder: the product name, the installed version and build, the
// application version of this run and of the previous one (first start-up and upgrade
// detection), and the versions of the program's components, drivers and of the operating system,
// collected at every start-up for the version dialog and for support.
//
// Loaded when the file exists; otherwise the defaults stay in memory and the start-up recording
// writes the file (saveProperty()).
class PropVersion final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "Version.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Quillon Versions";
    static constexpr const char* DEFAULT_PRODUCT = "Quillon";

    static constexpr const char* PRODUCT = "Product";
    static constexpr const char* INSTALLED_VERSION = "Version";
    static constexpr const char* BUILD = "Build";
    static constexpr const char* APP_FILE = "QN3.EXE";
    static constexpr const char* HIDERUN_FILE = "HIDERUN.EXE";
    static constexpr const char* WIN_PRODUCT_NAME = "WIN_PRODUCT_NAME";
    static constexpr const char* WIN_VERSION = "WIN_VERSION";
    static constexpr const char* WIN_SUB_VERSION = "WIN_SUB_VERSION";
    static constexpr const char* WIN_SERVICE_PACK = "WIN_SERVICE_PACK";
    static constexpr const char* FILE_VERSION_PATTERN = "{0,number,#}.{1,number,#}.{2,number,#}.{3,number,#}";
    static constexpr const char* APP_VERSION_PATTERN = "v{0}";
    static constexpr const char* WINDOWS_VERSION_KEY = "Software\\Microsoft\\Windows NT\\CurrentVersion";

    // The four-part version of a file, or a null text when it cannot be read (default: the
    // native file binding).
    using FileVersionSource = std::function<QString(const QString& path)>;
    // A string value of the operating system's version key, or nullopt when it does not exist
    // (default: the registry binding).
    using WindowsValueSource = std::function<std::optional<QString>(const QString& name)>;

    static PropVersion& getInstance() { return PropSingleton<PropVersion>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropVersion>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // Empty functions restore the defaults.
    static void setFileVersionSource(FileVersionSource source);
    static void setWindowsValueSource(WindowsValueSource source);

    // The previous "QN3.EXE" becomes the last version (0 when absent), the key takes version,
    // the current version its value; true when the two differ. A malformed value makes both 0
    // and the result false.
    bool setAppVersion(const QString& version);
    // "QN3.EXE" as a float.
    float getAppVersion() const;
    float getCurrentAppVersion() const { return i_vlCurVer; }
    float getLastAppVersion() const { return i_vlLastVer; }
    bool isFirstStartup() const;
    bool isUpgraded() const;
    // "v" followed by "Version".
    QString getAppVersionString() const;
    QString getProduct() const;
    // "Product" followed by the application sub-title.
    QString getProductFullName() const;
    // In document mode "Product" alone, otherwise getProductFullName().
    QString getProductName() const;
    // "WIN_VERSION" above 5.1, or 5.1 with a service pack of at least 2.
    bool isWindowsXpSp2orLater() const;

    // Whether the file is one of the program's components whose version is recorded: a program
    // or library (".exe", ".dll", and this system's own: ".so" and executable files without an
    // extension).
    static bool isComponentFile(const QFileInfo& file);

    // Start-up recording of component versions (each returns true).
    bool setBinVersions();
    bool setDriverVersions();
    bool setWindowsVersions();
    // The versions of the outside file and print server's programs in serverDir (the folder
    // that the server integration reports).
    bool setPcMaclanVersions(const QString& serverDir);

protected:
    void _setDefaults() override;
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    // Answered from this file's own table: asking the singleton while it loads would wait on
    // the singleton's own lock.
    QString _getProductNameForMessage() const override;

private:
    PropVersion();
    void _initInstance();
    void _upTo_1_05();
    // Records every component file of the folder (except QN3.EXE and HIDERUN.EXE) under its
    // upper-cased name.
    void _setFolderVersions(const QString& dir);
    void _setFileVersion(const QString& path, const QString& key);

    float i_vlLastVer = 0.0f;
    float i_vlCurVer = 0.0f;

    friend class PropSingleton<PropVersion>;
};

} // namespace rip
