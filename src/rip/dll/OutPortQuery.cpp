/*
 * Answers the printer libraries' questions about an output port from one settings object held by
 * reference, which must outlive this one. Values common to all kinds are forwarded directly. For
 * the others the actual kind is found at run time with dynamic_cast, and a kind without the value
 * gets an empty text, 0 or false. Nothing is cached, so each query reads the settings as they are
 * at that moment.
 */
#include "rip/dll/OutPortQuery.h"

#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/IfVxlDebugPortProperty.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"

namespace rip {

namespace {
const QString EMPTY(QLatin1String(""));
} // namespace

qint32 OutPortQuery::queryPortCode() { return i_port.queryPortCode(); }
qint32 OutPortQuery::queryOutBufSize() { return i_port.queryOutBufSize(); }
qint32 OutPortQuery::queryOutBufMin() { return i_port.queryOutBufMin(); }
qint32 OutPortQuery::queryOutBufMax() { return i_port.queryOutBufMax(); }
bool OutPortQuery::queryFixedLengthTransfer() { return i_port.queryFixedLengthTransfer(); }
bool OutPortQuery::querySynchronous() { return i_port.querySynchronous(); }
qint32 OutPortQuery::queryPrinterSendErrorRetryCounts() { return i_port.queryPrinterSendErrorRetryCounts(); }
qint32 OutPortQuery::queryPrinterSendErrorRetryInterval() { return i_port.queryPrinterSendErrorRetryInterval(); }
bool OutPortQuery::queryThroughputLog() { return i_port.queryThroughputLog(); }
qint32 OutPortQuery::queryVxlBuffers() { return i_port.queryVxlBuffers(); }
qint32 OutPortQuery::queryVxlBufferLines() { return i_port.queryVxlBufferLines(); }
qint32 OutPortQuery::queryVxlTransWorkers() { return i_port.queryVxlTransWorkers(); }

QString OutPortQuery::queryPlotDevicePath()
{
    // The pointer form of dynamic_cast gives null for another kind instead of throwing, which lets
    // the tests run one after the other. A new port kind with device paths needs a branch here and
    // in queryStatusDevicePath.
    if (auto* usb2 = dynamic_cast<PropPortUsb2*>(&i_port))
        return usb2->queryPlotDevicePath();
    if (auto* fw = dynamic_cast<PropPort1394*>(&i_port))
        return fw->queryPlotDevicePath();
    return EMPTY;
}

QString OutPortQuery::queryStatusDevicePath()
{
    if (auto* usb2 = dynamic_cast<PropPortUsb2*>(&i_port))
        return usb2->queryStatusDevicePath();
    if (auto* fw = dynamic_cast<PropPort1394*>(&i_port))
        return fw->queryStatusDevicePath();
    return EMPTY;
}

QString OutPortQuery::queryPortName()
{
    // Only the 1284 and USB-parallel kinds have a port name; the USB 2 and 1394 kinds are
    // addressed by device path instead.
    if (auto* lpt = dynamic_cast<PropPort1284*>(&i_port))
        return lpt->queryPortName();
    if (auto* usb = dynamic_cast<PropPortUsbPara*>(&i_port))
        return usb->queryPortName();
    return EMPTY;
}

QString OutPortQuery::queryHostName()
{
    auto* psvr = dynamic_cast<PropPortPsvr*>(&i_port);
    return psvr ? psvr->queryHostName() : EMPTY;
}

qint32 OutPortQuery::queryPortNo()
{
    auto* psvr = dynamic_cast<PropPortPsvr*>(&i_port);
    // A 0 means that the port is not of the Psvr kind, unless the settings themselves hold 0.
    return psvr ? psvr->queryPortNo() : 0;
}

qint32 OutPortQuery::queryConnectTimeout()
{
    auto* psvr = dynamic_cast<PropPortPsvr*>(&i_port);
    return psvr ? psvr->queryConnectTimeout() : 0;
}

qint32 OutPortQuery::querySoBufSize()
{
    auto* psvr = dynamic_cast<PropPortPsvr*>(&i_port);
    return psvr ? psvr->querySoBufSize() : 0;
}

QString OutPortQuery::queryPrinterName()
{
    // Two kinds carry a printer name, and the Psvr settings are tried first.
    if (auto* psvr = dynamic_cast<PropPortPsvr*>(&i_port))
        return psvr->queryPrinterName();
    if (auto* usb2 = dynamic_cast<PropPortUsb2*>(&i_port))
        return usb2->queryPrinterName();
    return EMPTY;
}

qint32 OutPortQuery::queryWriteTimeout()
{
    if (auto* usb2 = dynamic_cast<PropPortUsb2*>(&i_port))
        return usb2->queryWriteTimeout();
    if (auto* lpt = dynamic_cast<PropPort1284*>(&i_port))
        return lpt->queryWriteTimeout();
    // Kinds other than USB 2 and 1284 have no write timeout to report, so the 0 here should not be
    // read as a configured value.
    return 0;
}

QString OutPortQuery::queryOutputFilePath()
{
    auto* file = dynamic_cast<PropPortFile*>(&i_port);
    if (!file)
        return QString();
    // Without an output folder the path would name the root of the file system, and a file
    // name with a separator or ".." would leave the folder: neither is written.
    const QString name = file->getVxlFileName();
    // Both separators are refused on every platform, and a zero character because C file functions
    // would end the path there. The two dot names are refused only as the whole name: "a/b.vxl"
    // and ".." are turned down, while "job..1.vxl" passes.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    // The folder is tested on its own because the joined path would not show that it was empty.
    const QString dir = file->queryVxlFileDir();
    if (dir.isEmpty())
        return QString();
    // Reached only with a usable name and a folder that is set; callers must take an empty result
    // as no file to write.
    return file->queryVxlFilePath();
}

qint32 OutPortQuery::querySimulatedMbps()
{
    auto* null = dynamic_cast<PropPortNull*>(&i_port);
    return null ? null->querySimulatedMbps() : 0;
}

bool OutPortQuery::queryVxlFileOutput()
{
    // The cast goes to an interface, not to a port class, so any port kind that also implements it
    // answers here without a branch of its own. The same holds for the two queries below.
    auto* debug = dynamic_cast<IfVxlDebugPortProperty*>(&i_port);
    return debug && debug->queryVxlFileOutput();
}

QString OutPortQuery::queryVxlDebugFilePath()
{
    auto* debug = dynamic_cast<IfVxlDebugPortProperty*>(&i_port);
    // Returns the path whether or not file output is switched on; queryVxlFileOutput has to be
    // asked for that.
    return debug ? debug->queryVxlFilePath() : EMPTY;
}

qint32 OutPortQuery::getVxlFileIndex()
{
    auto* debug = dynamic_cast<IfVxlDebugPortProperty*>(&i_port);
    return debug ? debug->getVxlFileIndex() : 0;
}

} // namespace rip
