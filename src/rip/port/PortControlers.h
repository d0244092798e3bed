#pragma once

#include "rip/port/PortRecords.h"

#include <QMutex>

#include <functional>
#include <memory>

namespace rip {

// The process-wide registry of the printer ports found on the PC.
class PortControlers final {
public:
    static constexpr const char* PORT_CODE = "PortCode";
    static constexpr const char* PRINTER_NAME = "PrinterName";
    static constexpr const char* PLOT_PATH = "PlotPath";
    static constexpr const char* STAT_PATH = "StatPath";

    // The listing of the printer ports (the port manager's); installed by printer management.
    // Until then refreshPorts fails.
    using PortEnumerator = std::function<bool(PortRecords& records)>;
    static void setPortEnumerator(PortEnumerator enumerator);

    static PortControlers& getInstance();
    static void disposeInstance();

    // Lists the ports again; true on success.
    bool refreshPorts();
    // The device paths of the first USB 2.0 port whose printer name equals the name; empty when
    // none matches.
    QString getUsb2PlotPath(const QString& printerName) const;
    QString getUsb2StatusPath(const QString& printerName) const;

private:
    PortControlers() = default;
    QString _usb2Path(const QString& printerName, const char* pathKey) const;

    mutable QMutex i_lock;
    PortRecords i_rcrdsPort;
};

} // namespace rip
