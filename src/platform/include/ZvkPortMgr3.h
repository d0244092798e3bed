#pragma once

// Port-manager library: the printer ports of the PC (the ports the simulated printers publish
// in the device folder) and the checks for conflicts between them.

#include "platform/include/ZvkNative.h"

namespace platform {

// A list of rows the library fills: addRecord() once per port, then set for each column.
class IfZvkRecordSink
{
public:
    virtual void addRecord() = 0;
    virtual void set(const QString& column, const QString& value) = 0;
    virtual void set(const QString& column, qint32 value) = 0;

protected:
    ~IfZvkRecordSink() = default;
};

class ZvkPortMgr3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The PC's interfaces (TOVRA_PORT_FILE, else "ports.json" in the platform data folder):
    // {"ieee1394Interfaces": n}, one interface when absent.
    virtual void setPortFile(const QString& path) = 0;

    // Not 0: more than one IEEE 1394 interface is connected.
    virtual int check1394BusRepetition(IfNativeCallback& cb) = 0;
    // Not 0: two USB 2.0 printers have the same name.
    virtual int checkUsb2PrinterNameRepetition(IfNativeCallback& cb) = 0;
    // Appends the ports of that kind: "PortCode", "PortNo", "PrinterName" (USB 2.0),
    // "DevicePortNo" (IEEE 1394), "PlotPath", "StatPath".
    virtual int enumPorts(IfNativeCallback& cb, qint32 portCode, IfZvkRecordSink& records) = 0;

protected:
    ~ZvkPortMgr3() = default;
};

inline constexpr const char* ZVKPORTMGR3_FACTORY = "ZvkPortMgr3_create";
using ZvkPortMgr3Factory = ZvkPortMgr3* (*)();

} // namespace platform
