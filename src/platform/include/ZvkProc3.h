#pragma once

// Process library: CPU load, memory figures and process counts of this machine.

#include "platform/include/ZvkNative.h"

namespace platform {

struct ZvkMemoryStatus
{
    int load = 0;                // percent of physical memory in use
    qint64 totalPhys = 0;
    qint64 availPhys = 0;
    qint64 totalPageFile = 0;    // the swap space
    qint64 availPageFile = 0;
    qint64 totalVirtual = 0;     // address space of this process
    qint64 availVirtual = 0;
    qint64 availExtendedVirtual = 0;
};

class ZvkProc3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // Load of all processors in percent since the previous call (since start-up at the first).
    virtual int getCpuUsage(IfNativeCallback& cb) = 0;
    virtual int getMemoryStatus(IfNativeCallback& cb, ZvkMemoryStatus& out) = 0;
    // Running processes with that image name; case and a ".exe" ending do not matter.
    virtual int getProcessCount(IfNativeCallback& cb, const QString& imageName) = 0;

protected:
    ~ZvkProc3() = default;
};

inline constexpr const char* ZVKPROC3_FACTORY = "ZvkProc3_create";
using ZvkProc3Factory = ZvkProc3* (*)();

} // namespace platform
