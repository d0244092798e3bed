#include "rip/properties/PropPortUsb2.h"

#include "rip/literal/OutPortLiteral.h"
#include "cmn/lang/Installed.h"
#include "rip/properties/IfSettingsStores.h"

#include <QMutexLocker>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropPortUsb2::PropPortUsb2(const QString& folder)
    : AbPropVxlDebugOutPort(OutPortLiteral::PORT_USB2, true, UPGRADE_BELOW)
{
    _initPort(folder);
}

PropPortUsb2::PropPortUsb2(const PropPortUsb2& other) : AbPropVxlDebugOutPort(other)
{
    QMutexLocker lock(&const_cast<PropPortUsb2&>(other).i_lockPath);
    i_sPlotPath = other.i_sPlotPath;
    i_sStatPath = other.i_sStatPath;
}

std::unique_ptr<AbTextProperty> PropPortUsb2::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPortUsb2(*this));
}

void PropPortUsb2::_setDefaults()
{
    AbPropVxlDebugOutPort::_setDefaults();
    _setBufferDefaults({4194304, 1048576, 4194304, false, true});
    _setIfAbsent(PRINTER_NAME, QString(QLatin1String("")));
    _setIfAbsent(WRITE_TM_OUT, qint32(3000));
}

QString PropPortUsb2::queryPrinterName() const { return getString(L(PRINTER_NAME)); }
qint32 PropPortUsb2::queryWriteTimeout() const { return getInteger(L(WRITE_TM_OUT)); }

QString PropPortUsb2::_devicePath(QString& cached, bool plot)
{
    QMutexLocker lock(&i_lockPath);
    if (cached.isEmpty()) {
        const std::shared_ptr<IfSettingsStores> stores = cmn::Installed<IfSettingsStores>::get();
        const std::optional<QString> path = stores ? stores->getUsb2DevicePath(queryPrinterName(), plot) : std::nullopt;
        if (!path)
            return QString(QLatin1String(""));
        cached = *path;
    }
    return cached;
}

QString PropPortUsb2::queryPlotDevicePath()
{
    return _devicePath(i_sPlotPath, true);
}

QString PropPortUsb2::queryStatusDevicePath()
{
    return _devicePath(i_sStatPath, false);
}

} // namespace rip
