#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace platform {
class ZvkPortMgr3;
}

namespace rip {

class IfPortRows;

// Binding of the port-manager library: lists the printer ports of the PC and checks them for
// conflicts. Logs to the printer status log. Its operations run one at a time.
class PortManage final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkPortMgr3";

    static PortManage& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // Setting of the stand-in: the file that counts the PC's IEEE 1394 interfaces.
    static void setPortFile(const QString& path);

    // Not 0: two IEEE 1394 interfaces are connected.
    int check1394BusRepetition();
    // Not 0: two USB 2.0 printers have the same name.
    int checkUsb2PrinterNameRepetition();
    // Appends the ports of that kind to the list ("PortCode", "PortNo", "PrinterName",
    // "DevicePortNo", "PlotPath", "StatPath").
    int enumPorts(qint32 portCode, IfPortRows& records);

private:
    PortManage();
    static platform::ZvkPortMgr3* _api();

    static std::unique_ptr<PortManage> c_snglThis;
};

} // namespace rip
