#pragma once

// Service-control library: a table of services with their display names and states.
//
// The table is a JSON object of service names, each {"displayName": text, "running": bool,
// "startFailures": n, "stopFailures": n}; the failure counts let a simulated service refuse
// that many start or stop requests.

#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkScmAccs3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The table (TOVRA_SERVICE_FILE, else "services.json" in the platform data folder). A table
    // that cannot be read is reported (error 0x504) and is no table of no services; a change
    // keeps it aside as the registry store does (error 0x505).
    virtual void setServiceFile(const QString& path) = 0;

    virtual QString getServiceDisplayName(IfNativeCallback& cb, const QString& name) = 0;
    virtual int isExistService(IfNativeCallback& cb, const QString& name, bool& exists) = 0;
    virtual int startService(IfNativeCallback& cb, const QString& name, int watchInterval, int timeout) = 0;
    virtual int stopService(IfNativeCallback& cb, const QString& name, int watchInterval, int timeout) = 0;

protected:
    ~ZvkScmAccs3() = default;
};

inline constexpr const char* ZVKSCMACCS3_FACTORY = "ZvkScmAccs3_create";
using ZvkScmAccs3Factory = ZvkScmAccs3* (*)();

} // namespace platform
