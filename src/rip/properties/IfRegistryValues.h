#pragma once

#include <QString>

namespace rip {

// The registry values the settings files read and write (the binding RegistryAccess of the
// stores above them answers them). Hives are the predefined key handles.
class IfRegistryValues
{
public:
    static constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);
    // What a write answers where there is no registry: a failed native call.
    static constexpr int NO_REGISTRY = -1;

    virtual int getDwordEntry(int hive, const QString& key, const QString& name) = 0;
    virtual int setDwordEntry(int hive, const QString& key, const QString& name, int value) = 0;
    virtual QString getSzEntry(int hive, const QString& key, const QString& name) = 0;
    virtual bool isExistEntry(int hive, const QString& key, const QString& name) = 0;

protected:
    ~IfRegistryValues() = default;
};

} // namespace rip
