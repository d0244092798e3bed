#include "rip/port/PortControlers.h"

#include "rip/literal/OutPortLiteral.h"

#include <QMutexLocker>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PortControlers> c_snglThis;
PortControlers::PortEnumerator c_enumerator;
} // namespace

void PortControlers::setPortEnumerator(PortEnumerator enumerator)
{
    QMutexLocker lock(&c_lock);
    c_enumerator = std::move(enumerator);
}

PortControlers& PortControlers::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new PortControlers());
    return *c_snglThis;
}

void PortControlers::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

bool PortControlers::refreshPorts()
{
    PortEnumerator enumerator;
    {
        QMutexLocker lock(&c_lock);
        enumerator = c_enumerator;
    }
    PortRecords found;
    const bool ok = enumerator && enumerator(found);
    QMutexLocker lock(&i_lock);
    i_rcrdsPort = ok ? found : PortRecords();
    return ok;
}

QString PortControlers::_usb2Path(const QString& printerName, const char* pathKey) const
{
    QMutexLocker lock(&i_lock);
    for (qsizetype i = 0; i < i_rcrdsPort.size(); ++i) {
        const PortRecord r = i_rcrdsPort.getRecord(i);
        if (r.getInteger(QString::fromLatin1(PORT_CODE)) == OutPortLiteral::PORT_USB2 &&
            r.getString(QString::fromLatin1(PRINTER_NAME)) == printerName)
            return r.getString(QString::fromLatin1(pathKey));
    }
    return QString(QLatin1String(""));
}

QString PortControlers::getUsb2PlotPath(const QString& printerName) const
{
    return _usb2Path(printerName, PLOT_PATH);
}

QString PortControlers::getUsb2StatusPath(const QString& printerName) const
{
    return _usb2Path(printerName, STAT_PATH);
}

} // namespace rip
