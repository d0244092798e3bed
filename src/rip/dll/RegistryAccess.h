#pragma once

#include "rip/dll/AbRipNativeParent.h"
#include "rip/properties/IfRegistryValues.h"

#include <QMutex>

#include <memory>

namespace platform {
class ZvkReg3;
}

namespace rip {

// Binding of the registry library. The first object constructed becomes the singleton (the
// start-up constructs it before anything else); a missing library prints "No library
// [ZvkReg3]." and leaves the program running, every operation then failing.
// Hives are the predefined key handles (0x80000002 local machine). All operations are
// synchronised on the binding. No logger: error lines go to the console.
class RegistryAccess final : public AbRipNativeParent, public IfRegistryValues
{
public:
    static constexpr const char* DLL_NAME = "ZvkReg3";

    // Constructs a binding; the first one becomes the singleton.
    static std::shared_ptr<RegistryAccess> newInstance();
    // The singleton, or null before the start-up made it.
    static RegistryAccess* getInstance();
    static void disposeInstance();

    static void initialize();
    static void cleaning();

    // Where the registry stand-in keeps its key tree (also TOVRA_REGISTRY_FILE).
    static void setStoreFile(const QString& path);

    void setRootKey(const QString& rootKey);
    int delEntry(int hive, const QString& key, const QString& name);
    int delKey(int hive, const QString& key);
    int getDwordEntry(int hive, const QString& key, const QString& name) override;
    QString getSzEntry(int hive, const QString& key, const QString& name) override;
    bool isExistEntry(int hive, const QString& key, const QString& name) override;
    bool isExistKey(int hive, const QString& key);
    int setDwordEntry(int hive, const QString& key, const QString& name, int value) override;
    int setSzEntry(int hive, const QString& key, const QString& name, const QString& value);

private:
    RegistryAccess() = default;
    static platform::ZvkReg3* _api();

    static QMutex c_lock;
    static std::shared_ptr<RegistryAccess> c_procReg;
};

} // namespace rip
