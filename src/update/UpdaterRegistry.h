#pragma once

#include "platform/include/RegistryStore.h"

#include <QString>

namespace update {

// The registry as the updater uses it: the workstation's registry file (RegistryStore), read
// and written in place. Every call opens, reads or changes and closes the file.
class UpdaterRegistry
{
public:
    // The updater never begins a new registry file over one it cannot read: that would lose
    // the installation's other values, and its commit must then fail so the update rolls back.
    explicit UpdaterRegistry(const QString& file = platform::RegistryStore::defaultPath()) : i_store(file)
    {
        i_store.setReplaceDamaged(false);
    }

    QString getFile() const { return i_store.path(); }
    void setLockTimeout(int ms) { i_store.setLockTimeout(ms); }

    // The string value; false (and an empty text) when the key or value cannot be read.
    bool readString(int root, const QString& key, const QString& name, QString& value) const;
    // Creates the key when needed; false when the file cannot be written.
    bool writeString(int root, const QString& key, const QString& name, const QString& value);
    bool existsKey(int root, const QString& key) const;
    // Whether a change could be written now: the file's folder (and the file, when there) is
    // writable.
    bool isWritable() const;

private:
    platform::RegistryStore i_store;
};

} // namespace update
