#pragma once

// Printer-driver library: the printer queues through which applications print into the hot
// folders, in four layers (port monitor, port, driver, queue).
//
// Two modes, chosen by the spooler file (TOVRA_SPOOLER_FILE, else "spooler.json" in the
// platform data folder), a JSON object:
// - "mode": "simulated" (the default where no print system answers): the four layers are
//   entries of the same file;
// - "mode": "cups": a real print system; "server" names it (a socket path or host:port, as the
//   print system's clients take it), "backendDir" is its back-end folder. The monitor is the
//   hot-folder back end copied there, a port is a device URI naming the hot folder, the driver
//   is the installation's PPD file kept in the driver folder, and the queue is made and
//   removed with the print system's own administration program (argument lists, no shell).
//   "backendDir" is "/usr/lib/cups/backend" unless the file names another; "server" is the
//   print system's default unless it names one.
// - "mode": "auto": "cups" when the print system answers, else "simulated".
// "driverDir" is the driver folder in both modes ("drivers" in the platform data folder).

#include "platform/include/ZvkNative.h"

namespace platform {

// The hot folder's queue settings as the library reads them, and its existence answers.
class IfZvkQueueSettings
{
public:
    virtual qint32 queryPrinterNo() = 0;
    virtual QString queryPrinterName() = 0;
    virtual QString queryLastPrinterName() = 0;
    virtual QString querySharedPrinterName() = 0;
    virtual QString queryComment() = 0;
    virtual QString queryHotFolderName() = 0;
    virtual QString queryHotShareName() = 0;
    virtual QString queryPortName() = 0;
    virtual QString queryPortMonitorName() = 0;
    virtual QString queryPortMonitorFileName() = 0;
    virtual QString queryPpdFileName() = 0;
    virtual QString queryMaclanSpoolerName() = 0;
    // Of the installation: the folder of the PPD files and the folder of its programs.
    virtual QString queryPpdDir() = 0;
    virtual QString queryBinDir() = 0;
    // The regular expressions of the names the hot folder never takes; the back end makes no
    // such name.
    virtual QStringList queryIgnorePatterns() = 0;

    virtual void notifyMonitorExistence(bool exists) = 0;
    virtual void notifyPortExistence(bool exists) = 0;
    virtual void notifyDriverExistence(bool exists) = 0;
    virtual void notifyPrinterExistence(bool exists) = 0;

protected:
    ~IfZvkQueueSettings() = default;
};

// The scheme of the device URIs and the name of the back end in the print system.
inline constexpr const char* HOT_BACKEND_SCHEME = "tovrahot";
// The query item of the device URI that carries one ignore pattern of the hot folder.
inline constexpr const char* HOT_BACKEND_IGNORE = "ignore";
// The back-end program in the installation's program folder.
inline constexpr const char* HOT_BACKEND_PROGRAM = "tovra-hotbackend";

class ZvkDvrCtrl3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    virtual void setSpoolerFile(const QString& path) = 0;

    virtual int addDriver(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int addPort(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int changeHotFolder(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int changePrinterName(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int isDriverExist(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int isPortExist(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int removeDriver(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int removePort(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int addMonitor(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int addPrinter(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual QString getPrinterDriverDir(IfNativeCallback& cb) = 0;
    virtual int isMonitorExist(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int isPrinterExist(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int removeMonitor(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;
    virtual int removePrinter(IfNativeCallback& cb, IfZvkQueueSettings& q) = 0;

protected:
    ~ZvkDvrCtrl3() = default;
};

inline constexpr const char* ZVKDVRCTRL3_FACTORY = "ZvkDvrCtrl3_create";
using ZvkDvrCtrl3Factory = ZvkDvrCtrl3* (*)();

} // namespace platform
