#include "rip/logging/FoundationEnv.h"

#include "rip/logging/IfInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace rip {

namespace {

struct Overrides
{
    QMutex lock;
    std::optional<bool> envLoaded;
    QString logDir;
    QString localizeDir;
    std::function<std::optional<LogSettings>(const QString&)> settings;
    QString productName;
};

Overrides& _ov()
{
    static Overrides c_ov;
    return c_ov;
}

const char* const PRODUCT_NAME_DEFAULT = "tovra";

QString _withSeparator(const QString& dir)
{
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')) || dir.endsWith(QDir::separator()))
        return dir;
    return dir + QLatin1Char('/');
}

// The installation folder when no environment document can tell: TOVRA_INSTALL_DIR, else the
// parent of the program's folder (the program lives in its Bin folder).
QString _installDir()
{
    const QString env = qEnvironmentVariable("TOVRA_INSTALL_DIR");
    if (!env.isEmpty())
        return _withSeparator(env);
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return _withSeparator(QDir::cleanPath(app + QStringLiteral("/..")));
}

} // namespace

bool FoundationEnv::isEnvLoaded()
{
    Overrides& o = _ov();
    QMutexLocker guard(&o.lock);
    if (o.envLoaded)
        return *o.envLoaded;
    guard.unlock();
    const std::shared_ptr<IfInstallation> inst = IfInstallation::get();
    return inst && inst->isEnvLoaded();
}

QString FoundationEnv::queryAppLogDir_()
{
    Overrides& o = _ov();
    {
        QMutexLocker guard(&o.lock);
        if (!o.logDir.isNull())
            return o.logDir;
    }
    if (const std::shared_ptr<IfInstallation> inst = IfInstallation::get()) {
        if (std::optional<QString> dir = inst->queryAppLogDir_())
            return *dir;
    }
    return _installDir() + QStringLiteral("Log/");
}

QString FoundationEnv::queryLocalizeDir_()
{
    Overrides& o = _ov();
    {
        QMutexLocker guard(&o.lock);
        if (!o.localizeDir.isNull())
            return o.localizeDir;
    }
    const QString dir = qEnvironmentVariable("TOVRA_LOCALIZE_DIR");
    if (!dir.isEmpty())
        return _withSeparator(dir);
    if (const std::shared_ptr<IfInstallation> inst = IfInstallation::get()) {
        if (std::optional<QString> dir = inst->queryLocalizeDir_())
            return *dir;
    }
    return _installDir() + QStringLiteral("Localize/");
}

LogSettings FoundationEnv::getLogSettings(const QString& propClassName)
{
    std::function<std::optional<LogSettings>(const QString&)> f;
    {
        Overrides& o = _ov();
        QMutexLocker guard(&o.lock);
        f = o.settings;
    }
    if (f) {
        if (auto s = f(propClassName))
            return *s;
    }
    // The settings files live in the environment folder: without the environment document
    // every key is absent, and a logger set up now stays switched off.
    if (const std::shared_ptr<IfInstallation> inst = IfInstallation::get()) {
        if (auto s = inst->queryLogSettings(propClassName))
            return *s;
    }
    return LogSettings();
}

QString FoundationEnv::getLogfilePath(const QString& propClassName)
{
    return queryAppLogDir_() + getLogSettings(propClassName).fileName;
}

QString FoundationEnv::getProductName()
{
    Overrides& o = _ov();
    QMutexLocker guard(&o.lock);
    if (!o.productName.isNull())
        return o.productName;
    guard.unlock();
    // The version settings live in the installation: ask them once the environment exists.
    if (const std::shared_ptr<IfInstallation> inst = IfInstallation::get()) {
        try {
            const QString name = inst->getProductName();
            if (!name.isEmpty())
                return name;
        } catch (...) {
        }
    }
    return QString::fromLatin1(PRODUCT_NAME_DEFAULT);
}

void FoundationEnv::setEnvLoaded(std::optional<bool> loaded)
{
    QMutexLocker guard(&_ov().lock);
    _ov().envLoaded = loaded;
}

void FoundationEnv::setAppLogDir(const QString& dir)
{
    QMutexLocker guard(&_ov().lock);
    _ov().logDir = dir.isNull() ? QString() : _withSeparator(dir);
}

void FoundationEnv::setLocalizeDir(const QString& dir)
{
    QMutexLocker guard(&_ov().lock);
    _ov().localizeDir = dir.isNull() ? QString() : _withSeparator(dir);
}

void FoundationEnv::setLogSettingsOverride(std::function<std::optional<LogSettings>(const QString&)> f)
{
    QMutexLocker guard(&_ov().lock);
    _ov().settings = std::move(f);
}

void FoundationEnv::setProductName(const QString& name)
{
    QMutexLocker guard(&_ov().lock);
    _ov().productName = name;
}

void FoundationEnv::resetOverrides()
{
    QMutexLocker guard(&_ov().lock);
    _ov().envLoaded.reset();
    _ov().logDir = QString();
    _ov().localizeDir = QString();
    _ov().settings = nullptr;
    _ov().productName = QString();
}

} // namespace rip
