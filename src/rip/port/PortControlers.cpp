/*
 * Keeps one registry per process, made on first use, that hands out port controllers by printer
 * number and answers USB 2.0 path lookups from the last port listing. refreshPorts builds a new
 * list aside and swaps it in; the lookups read whichever list is current. c_lock guards the
 * instance and the two installed functions, while i_lock guards the pointer to the list. An
 * installed function is copied under the lock and run after its release.
 */
#include "rip/port/PortControlers.h"

#include "cmn/util/ObjectUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortUtil.h"

#include <QMutexLocker>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PortControlers> c_snglThis;
PortControlers::PortEnumerator c_enumerator;
PortControlers::VxlFileAppointer c_appointer;
} // namespace

void PortControlers::setPortEnumerator(PortEnumerator enumerator)
{
    QMutexLocker lock(&c_lock);
    c_enumerator = std::move(enumerator);
}

void PortControlers::setVxlFileAppointer(VxlFileAppointer appointer)
{
    QMutexLocker lock(&c_lock);
    c_appointer = std::move(appointer);
}

QString PortControlers::appointVxlFile(int printerNo)
{
    VxlFileAppointer appointer;
    {
        QMutexLocker lock(&c_lock);
        appointer = c_appointer;
    }
    // The chooser may ask the operator: no lock is held meanwhile.
    return appointer ? appointer(printerNo) : QString();
}

PortControlers& PortControlers::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new PortControlers());
    return *c_snglThis;
}

// References got from getInstance and controllers got through them end with the instance, so no
// thread may still be using either when this is called.
void PortControlers::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

PortControler* PortControlers::getControler(int printerNo)
{
    try {
        return i_ctlrPort_m.get(printerNo, [](int n) { return std::make_shared<PortControler>(n); });
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

bool PortControlers::isExistControler(int printerNo) const
{
    return i_ctlrPort_m.contains(printerNo);
}

void PortControlers::disposeControler(int printerNo)
{
    i_ctlrPort_m.dispose(printerNo);
}

bool PortControlers::refreshPorts()
{
    // c_lock is not recursive: an enumerator that called setPortEnumerator or getInstance while it
    // was held would block for good.
    PortEnumerator enumerator;
    {
        QMutexLocker lock(&c_lock);
        enumerator = c_enumerator;
    }
    auto found = std::make_shared<PortRecords>();
    bool ok = false;
    try {
        ok = enumerator ? enumerator(*found) : PortUtil::enumPrinterPorts(*found);
    } catch (...) {
        ok = SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // Ports gathered before the failure are dropped: with IEEE 1394 listed and USB 2.0 failing,
    // the list ends up empty, not half filled.
    if (!ok)
        found = std::make_shared<PortRecords>();
    QMutexLocker lock(&i_lock);
    i_rcrdsPort = std::move(found);
    return ok;
}

PortRecords PortControlers::getPortRecords() const
{
    QMutexLocker lock(&i_lock);
    return *i_rcrdsPort;
}

QString PortControlers::_usb2Path(const QString& printerName, const char* pathKey) const
{
    // Holding a share of the list keeps it alive and unchanged through the loop, even when
    // refreshPorts replaces i_rcrdsPort meanwhile.
    std::shared_ptr<const PortRecords> records;
    {
        QMutexLocker lock(&i_lock);
        records = i_rcrdsPort;
    }
    for (qsizetype i = 0; i < records->size(); ++i) {
        const PortRecord& r = records->getRecord(i);
        if (r.getInteger(QString::fromLatin1(PortRecord::PORT_CODE)) == OutPortLiteral::PORT_USB2 &&
            cmn::ObjectUtil::equals(r.getString(QString::fromLatin1(PortRecord::PRINTER_NAME)), printerName))
        {
            const QString path = r.getString(QString::fromLatin1(pathKey));
            return path.isNull() ? QString(QLatin1String("")) : path;
        }
    }
    return QString(QLatin1String(""));
}

QString PortControlers::getUsb2PlotPath(const QString& printerName) const
{
    return _usb2Path(printerName, PortRecord::PLOT_PATH);
}

QString PortControlers::getUsb2StatusPath(const QString& printerName) const
{
    return _usb2Path(printerName, PortRecord::STAT_PATH);
}

} // namespace rip
