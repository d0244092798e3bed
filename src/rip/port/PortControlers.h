#pragma once

#include "rip/instance/PrinterControlerMap.h"
#include "rip/port/PortRecords.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

namespace rip {

class PortControler;

// The process-wide registry of the printers' port controllers (keyed by the printer number as
// two digits, made on first request) and of the printer ports last found on the PC.
class PortControlers final {
public:
    // The listing of the printer ports; by default the port manager's (PortUtil). Tests put
    // their own in place; an empty function restores the default.
    using PortEnumerator = std::function<bool(PortRecords& records)>;
    static void setPortEnumerator(PortEnumerator enumerator);
    // The chooser of the output file of a file-output job for a printer: the chosen file's
    // name, or a null text when the operator cancelled. The window layer installs it; without
    // one every choice counts as cancelled.
    using VxlFileAppointer = std::function<QString(int printerNo)>;
    static void setVxlFileAppointer(VxlFileAppointer appointer);
    static QString appointVxlFile(int printerNo);

    static PortControlers& getInstance();
    static void disposeInstance();

    // The printer's port controller, made and registered on first request; null when it
    // cannot be made. It stays valid until disposeInstance (disposeControler only forgets it).
    PortControler* getControler(int printerNo);
    bool isExistControler(int printerNo) const;
    void disposeControler(int printerNo);

    // Lists the ports again and puts the new list in place of the old one at once, so that a
    // lookup running meanwhile sees either list whole; true on success (a failure leaves an
    // empty list).
    bool refreshPorts();
    // A copy of the list of the last refresh.
    PortRecords getPortRecords() const;
    // The device paths of the first USB 2.0 port whose printer name equals the name; empty when
    // none matches.
    QString getUsb2PlotPath(const QString& printerName) const;
    QString getUsb2StatusPath(const QString& printerName) const;

private:
    PortControlers() = default;
    QString _usb2Path(const QString& printerName, const char* pathKey) const;

    mutable QMutex i_lock;
    std::shared_ptr<const PortRecords> i_rcrdsPort = std::make_shared<PortRecords>();
    PrinterControlerMap<PortControler> i_ctlrPort_m;
};

} // namespace rip
