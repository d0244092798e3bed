#include "cmn/dll/NativeLibraryLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <memory>

namespace cmn {

namespace {

QMutex& loaderLock()
{
    static QMutex m;
    return m;
}

QString& binDirSetting()
{
    static QString dir;
    return dir;
}

QHash<QString, std::shared_ptr<QLibrary>>& loaded()
{
    static QHash<QString, std::shared_ptr<QLibrary>> libs;
    return libs;
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

} // namespace

void NativeLibraryLoader::setBinDir(const QString& dir)
{
    QMutexLocker lock(&loaderLock());
    binDirSetting() = dir;
}

QString NativeLibraryLoader::getBinDir()
{
    QMutexLocker lock(&loaderLock());
    if (!binDirSetting().isEmpty())
        return binDirSetting();
    const QString fromEnv = qEnvironmentVariable("TOVRA_BIN_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString NativeLibraryLoader::libraryPath(const QString& name)
{
    return QDir(getBinDir()).filePath(QStringLiteral("lib") + name + QStringLiteral(".so"));
}

void* NativeLibraryLoader::resolve(const QString& name, const char* symbol, QString* error)
{
    if (!isPlainName(name)) {
        if (error)
            *error = QStringLiteral("Invalid library name [%1].").arg(name);
        return nullptr;
    }
    const QString path = libraryPath(name);
    QMutexLocker lock(&loaderLock());
    std::shared_ptr<QLibrary>& lib = loaded()[path];
    if (!lib) {
        lib = std::make_shared<QLibrary>(path);
        if (!lib->load()) {
            if (error)
                *error = lib->errorString();
            loaded().remove(path);
            return nullptr;
        }
    }
    void* fn = reinterpret_cast<void*>(lib->resolve(symbol));
    if (!fn && error)
        *error = lib->errorString();
    return fn;
}

} // namespace cmn
