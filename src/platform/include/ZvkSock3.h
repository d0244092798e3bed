#pragma once

// Printer-server socket library: a TCP listener on the PC that takes printer-data streams from
// other hosts and hands them on, to a printer (its printer-server address) or into a spool
// folder.
//
// The server file (TOVRA_PSVR_FILE, else "printer-server.json" in the platform data folder) is
// a JSON object: "listen" (address, "127.0.0.1" by default), "port" (19960 by default; 0 takes
// a free one), "allowedPeers" (addresses that may connect; the loopback addresses by default),
// and either "forwardHost" and "forwardPort" (a printer) or "spoolDir" (a folder; "psvr-spool"
// in the platform data folder by default).

#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkSock3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    virtual void setServerFile(const QString& path) = 0;

    virtual int start(IfNativeCallback& cb) = 0;
    virtual int stop(IfNativeCallback& cb) = 0;
    // The port the server listens on; 0 while it does not run.
    virtual quint16 serverPort() = 0;

protected:
    ~ZvkSock3() = default;
};

inline constexpr const char* ZVKSOCK3_FACTORY = "ZvkSock3_create";
using ZvkSock3Factory = ZvkSock3* (*)();

} // namespace platform
