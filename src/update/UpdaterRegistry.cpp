#include "update/UpdaterRegistry.h"

#include <QFileInfo>

#include <unistd.h>

namespace update {

bool UpdaterRegistry::readString(int root, const QString& key, const QString& name, QString& value) const
{
    value = i_store.getSz(root, key, name);
    if (value.isNull()) {
        value = QStringLiteral("");
        return false;
    }
    return true;
}

bool UpdaterRegistry::writeString(int root, const QString& key, const QString& name, const QString& value)
{
    return i_store.setSz(root, key, name, value) == platform::RegistryStore::Change::Done;
}

bool UpdaterRegistry::existsKey(int root, const QString& key) const
{
    return i_store.isExistKey(root, key);
}

bool UpdaterRegistry::isWritable() const
{
    const QFileInfo info(i_store.path());
    if (i_store.path().isEmpty())
        return false;
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    return !info.exists() || ::access(QFile::encodeName(info.absoluteFilePath()).constData(), R_OK | W_OK) == 0;
}

} // namespace update
