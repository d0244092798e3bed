#pragma once

// Registry library: a tree of keys with string and 32-bit values, kept in one file (the form is
// RegistryStore's, which the updater shares).
//
// The file is a JSON object with one member per hive, named by the hive's handle in lower-case
// hexadecimal ("80000002" for the local machine). A key is {"name": its name, "keys": {lower-case
// name: key, ...}, "values": {lower-case name: {"name": n, "type": "sz" or "dword", "data": text
// or number}, ...}}. A set-up script may write the installation key directly, e.g.
//   {"80000002": {"keys": {"software": {"name": "Software", "keys": {"zorvik": {"name": "Zorvik",
//    "keys": {"vuzadiziririz": {"name": "VuzadIziriRIZ", "values": {"installdir": {"name":
//    "InstallDir", "type": "sz", "data": "/opt/tovra"}}}}}}}}}}

#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkReg3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // Where the key tree is kept. Without a call: the environment variable TOVRA_REGISTRY_FILE,
    // else "registry.json" in the platform data folder (TOVRA_PLATFORM_DIR, else the user's
    // data folder). A store that cannot be read (damaged, empty, unreadable) is reported as
    // error 0x102 by every operation that reads it, which then finds nothing; a change never
    // writes over it: the store is moved aside as "<file>.damaged" (or with a time stamp),
    // reported as error 0x103 with that name, and a new store is begun.
    virtual void setStoreFile(const QString& path) = 0;
    virtual QString getStoreFile() = 0;

    virtual void setRootKey(const QString& rootKey) = 0;

    // Key paths are separated by backslashes; case does not matter and a trailing backslash is
    // ignored. An empty value name is the key's default value.
    virtual int delEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) = 0;
    virtual int delKey(IfNativeCallback& cb, int hive, const QString& key) = 0;
    // The value, 0 when it is missing or not a 32-bit value.
    virtual int getDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) = 0;
    // The text, or a null text when missing.
    virtual QString getSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) = 0;
    virtual bool isExistEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name) = 0;
    virtual bool isExistKey(IfNativeCallback& cb, int hive, const QString& key) = 0;
    // Both create the key with its parents when missing.
    virtual int setDwordEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, int value) = 0;
    virtual int setSzEntry(IfNativeCallback& cb, int hive, const QString& key, const QString& name, const QString& value) = 0;

protected:
    ~ZvkReg3() = default;
};

inline constexpr const char* ZVKREG3_FACTORY = "ZvkReg3_create";
using ZvkReg3Factory = ZvkReg3* (*)();

} // namespace platform
