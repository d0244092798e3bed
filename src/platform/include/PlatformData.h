#pragma once

// Where the stand-in libraries keep their small stores, and the one JSON store they share.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

namespace platform {

// TOVRA_PLATFORM_DIR, else "tovra-platform" in the user's data folder.
inline QString platformDataDir()
{
    const QString env = qEnvironmentVariable("TOVRA_PLATFORM_DIR");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tovra-platform");
}

// The environment variable when set, else the file name in the platform data folder.
inline QString platformFile(const char* envName, const QString& fileName)
{
    const QString env = qEnvironmentVariable(envName);
    if (!env.isEmpty())
        return env;
    return platformDataDir() + QLatin1Char('/') + fileName;
}

// A JSON object kept in one file. Every access reads the file; a change is written through a
// temporary file and renamed into place under a lock file, so several processes may share it
// and a crash never leaves half a file.
class JsonStore
{
public:
    explicit JsonStore(QString path = QString()) : i_sPath(std::move(path)) {}

    void setPath(const QString& path) { i_sPath = path; }
    QString path() const { return i_sPath; }

    // How long a change waits for another process's lock before it fails.
    void setLockTimeout(int ms) { i_nLockTimeout = ms; }

    QJsonObject read() const
    {
        QFile f(i_sPath);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        return doc.isObject() ? doc.object() : QJsonObject();
    }

    // Runs change on the current content under the lock; writes when it returns true.
    bool modify(const std::function<bool(QJsonObject&)>& change)
    {
        if (i_sPath.isEmpty())
            return false;
        QDir().mkpath(QFileInfo(i_sPath).absolutePath());
        QLockFile lock(i_sPath + QStringLiteral(".lock"));
        lock.setStaleLockTime(10000);
        if (!lock.tryLock(i_nLockTimeout))
            return false;
        QJsonObject obj = read();
        if (!change(obj))
            return true;
        QSaveFile out(i_sPath);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(QJsonDocument(obj).toJson(QJsonDocument::Indented));
        return out.commit();
    }

private:
    QString i_sPath;
    int i_nLockTimeout = 5000;
};

} // namespace platform
