#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <atomic>
#include <memory>

namespace cmn {
class INTEGER;
class LONG;
}

namespace platform {
class ZvkProc3;
}

namespace rip {

// Binding of the process library: CPU load, memory figures, process counts by image name.
// Logs to the process log; no operation is synchronised.
class NativeProcess final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkProc3";

    static NativeProcess& getInstance();
    static void disposeInstance();
    // Whether the binding object exists, asked without waiting (also while it is being made).
    static bool isExistInstance();
    static void initialize();
    static void cleaning();

    // Load of all processors in percent.
    int getCpuUsage();
    // Memory load (percent) and, in bytes: total and available physical memory, page file,
    // virtual memory, and available extended virtual memory.
    int getMemoryStatus(cmn::INTEGER& load, cmn::LONG& totalPhys, cmn::LONG& availPhys, cmn::LONG& totalPageFile,
                        cmn::LONG& availPageFile, cmn::LONG& totalVirtual, cmn::LONG& availVirtual,
                        cmn::LONG& availExtendedVirtual);
    // Running processes with that image name ("Tovra.exe" counts the program "tovra").
    int getProcessCount(const QString& imageName);

private:
    NativeProcess();
    static platform::ZvkProc3* _api();

    static std::unique_ptr<NativeProcess> c_snglThis;
    static std::atomic<bool> c_bExist;
};

} // namespace rip
