#include "rip/properties/PropVersion.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/IfRegistryValues.h"
#include "rip/properties/IfSettingsNatives.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace rip {

namespace {

QMutex c_sourceLock;
PropVersion::FileVersionSource c_fileVersionSource;
PropVersion::WindowsValueSource c_windowsValueSource;

QString nativeFileVersion(const QString& path)
{
    cmn::INTEGER v1, v2, v3, v4;
    const std::shared_ptr<IfSettingsNatives> natives = IfSettingsNatives::get();
    if (!natives || natives->getVersionInfo(path, v1, v2, v3, v4) != 0) return QString();
    return cmn::MessageFormat::format(QString::fromLatin1(PropVersion::FILE_VERSION_PATTERN),
                                      v1.intValue(), v2.intValue(), v3.intValue(), v4.intValue());
}

std::optional<QString> registryWindowsValue(const QString& name)
{
    IfRegistryValues* reg = IfSettingsNatives::registry();
    const QString key = QString::fromLatin1(PropVersion::WINDOWS_VERSION_KEY);
    if (!reg || !reg->isExistEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, key, name)) return std::nullopt;
    return reg->getSzEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, key, name);
}

QString fileVersion(const QString& path)
{
    PropVersion::FileVersionSource source;
    {
        QMutexLocker lock(&c_sourceLock);
        source = c_fileVersionSource;
    }
    return source ? source(path) : nativeFileVersion(path);
}

std::optional<QString> windowsValue(const char* name)
{
    PropVersion::WindowsValueSource source;
    {
        QMutexLocker lock(&c_sourceLock);
        source = c_windowsValueSource;
    }
    const QString n = QString::fromLatin1(name);
    return source ? source(n) : registryWindowsValue(n);
}

QString L(const char* s) { return QString::fromLatin1(s); }

// The driver files and the folders they lie in.
const char* const SYSTEM32_FILES[] = {"QnpMon.dll", "QnpMonUi.dll", "ZvkRipMon.dll"};
const char* const DRIVERS_FILES[] = {"zvusb20d.sys", "zvusb20s.sys", "FWPort.sys"};
const char* const SPOOL_DRIVER_FILES[] = {"PSCRIPT5.dll", "PS5UI.dll"};
const char* const PRINTERS_FOLDER = "{0}printers";

} // namespace

void PropVersion::setFileVersionSource(FileVersionSource source)
{
    QMutexLocker lock(&c_sourceLock);
    c_fileVersionSource = std::move(source);
}

void PropVersion::setWindowsValueSource(WindowsValueSource source)
{
    QMutexLocker lock(&c_sourceLock);
    c_windowsValueSource = std::move(source);
}

PropVersion::PropVersion()
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryBinDir_(), getFileName());
}

void PropVersion::_initInstance()
{
    cmn::BOOLEAN exists;
    if (!_isExistProperty(exists)) return;
    if (exists.booleanValue())
        _loadProperty();
    else
        _setDefaults();
}

void PropVersion::_setDefaults()
{
    AbTextProperty::_setDefaults();
    if (!containsKey(L(PRODUCT))) set(L(PRODUCT), L(DEFAULT_PRODUCT));
    if (!containsKey(L(INSTALLED_VERSION))) set(L(INSTALLED_VERSION), QString(QLatin1String("")));
    if (!containsKey(L(BUILD))) set(L(BUILD), QString(QLatin1String("")));
}

void PropVersion::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    if (AbXmlProperty::_isOlder(storedVersion, "2.00")) _upTo_1_05();
    AbTextProperty::_versionChange(storedVersion, currentVersion);
}

void PropVersion::_upTo_1_05()
{
    if (getString(L(PRODUCT)) != L(DEFAULT_PRODUCT)) set(L(PRODUCT), L(DEFAULT_PRODUCT));
}

bool PropVersion::setAppVersion(const QString& version)
{
    const QString previous = getString(L(APP_FILE));
    float last = 0.0f;
    bool ok = true;
    if (!previous.isNull()) last = previous.trimmed().toFloat(&ok);
    if (!ok) {
        i_vlLastVer = i_vlCurVer = 0.0f;
        return false;
    }
    set(L(APP_FILE), version);
    const float current = version.trimmed().toFloat(&ok);
    if (!ok) {
        i_vlLastVer = i_vlCurVer = 0.0f;
        return false;
    }
    i_vlLastVer = last;
    i_vlCurVer = current;
    return last != current;
}

float PropVersion::getAppVersion() const
{
    return getFloat(L(APP_FILE));
}

bool PropVersion::isFirstStartup() const
{
    return i_vlLastVer == 0.0f;
}

bool PropVersion::isUpgraded() const
{
    return i_vlLastVer != 0.0f && i_vlLastVer < i_vlCurVer;
}

QString PropVersion::getAppVersionString() const
{
    return cmn::MessageFormat::format(L(APP_VERSION_PATTERN), getString(L(INSTALLED_VERSION)));
}

QString PropVersion::getProduct() const
{
    return getString(L(PRODUCT));
}

QString PropVersion::getProductFullName() const
{
    return getProduct() + AppStat::getInstance().getSubTitle();
}

QString PropVersion::getProductName() const
{
    return AppStat::getInstance().isDocumentMode() ? getProduct() : getProductFullName();
}

QString PropVersion::_getProductNameForMessage() const
{
    return getProductName();
}

bool PropVersion::isWindowsXpSp2orLater() const
{
    if (!containsKey(L(WIN_VERSION))) return false;
    const float version = getFloat(L(WIN_VERSION));
    if (version > 5.1f) return true;
    if (version == 5.1f && containsKey(L(WIN_SERVICE_PACK))) return getInteger(L(WIN_SERVICE_PACK)) >= 2;
    return false;
}

void PropVersion::_setFileVersion(const QString& path, const QString& key)
{
    const QString v = fileVersion(path);
    set(key, v.isNull() ? QString(QLatin1String("")) : v);
}

bool PropVersion::isComponentFile(const QFileInfo& file)
{
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return file.isFile() && file.isExecutable();
    const QString ext = name.mid(dot + 1).toLower();
    return ext == QLatin1String("exe") || ext == QLatin1String("dll") || ext == QLatin1String("so");
}

void PropVersion::_setFolderVersions(const QString& dir)
{
    if (dir.isEmpty()) return;
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : files) {
        const QString name = f.fileName().toUpper();
        if (!isComponentFile(f)) continue;
        if (name == L(APP_FILE) || name == L(HIDERUN_FILE)) continue;
        _setFileVersion(f.absoluteFilePath(), name);
    }
}

bool PropVersion::setBinVersions()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (!env) return true;
    const QString bin = env->queryBinDir_();
    _setFolderVersions(bin);
    _setFolderVersions(cmn::MessageFormat::format(L(PRINTERS_FOLDER), bin));
    return true;
}

bool PropVersion::setDriverVersions()
{
    XmlEnv* env = XmlEnv::getInstance();
    if (!env) return true;
    const auto record = [this](const QString& dir, const char* name) {
        if (dir.isEmpty()) return;
        const QString path = dir + L(name);
        if (!QFileInfo::exists(path)) return;
        _setFileVersion(path, L(name).toUpper());
    };
    const QString system32 = env->getSystem32Directory_();
    const QString drivers = env->getDriversDirectory_();
    const QString spool = env->getSpoolDriverDirectory_();
    for (const char* name : SYSTEM32_FILES) record(system32, name);
    for (const char* name : DRIVERS_FILES) record(drivers, name);
    for (const char* name : SPOOL_DRIVER_FILES) record(spool, name);
    return true;
}

bool PropVersion::setWindowsVersions()
{
    if (const std::optional<QString> name = windowsValue("ProductName"); name && !name->isNull())
        set(L(WIN_PRODUCT_NAME), *name);
    if (const std::optional<QString> version = windowsValue("CurrentVersion"); version && !version->isNull())
        set(L(WIN_VERSION), version->trimmed().toFloat());
    if (const std::optional<QString> sub = windowsValue("SubVersionNumber"); sub && !sub->isNull())
        set(L(WIN_SUB_VERSION), *sub);
    if (const std::optional<QString> csd = windowsValue("CSDVersion"); csd) {
        const QStringList words = csd->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const qint32 pack = words.isEmpty() ? 0 : words.last().toInt(&ok);
        set(L(WIN_SERVICE_PACK), ok ? pack : qint32(0));
    }
    return true;
}

bool PropVersion::setPcMaclanVersions(const QString& serverDir)
{
    QString dir = serverDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QDir::separator())) dir += QDir::separator();
    _setFolderVersions(dir);
    return true;
}

} // namespace rip
