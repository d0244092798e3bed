#include "rip/properties/PropPort1394.h"

#include "cmn/math/NumUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/properties/IfRegistryValues.h"
#include "rip/properties/IfSettingsNatives.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropPort1394::PropPort1394(const QString& folder)
    : AbPropVxlDebugOutPort(OutPortLiteral::PORT_1394, true, UPGRADE_BELOW)
{
    _initPort(folder);
}

std::unique_ptr<AbTextProperty> PropPort1394::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPort1394(*this));
}

void PropPort1394::_setDefaults()
{
    AbPropVxlDebugOutPort::_setDefaults();
    _setBufferDefaults({4194304, 1048576, 4194304, false, true});
    _setIfAbsent(DEVICE_PORT_NO, QString(QLatin1String("")));
    // Failures are not reported here: the port reports them when it is used.
    if (getWriteDataTmout() != WRITE_DATA_TMOUT)
        setWriteDataTmout(WRITE_DATA_TMOUT);
}

QString PropPort1394::queryPlotDevicePath() const
{
    const QString id = getString(L(DEVICE_PORT_NO));
    return id.isEmpty() ? QString(QLatin1String("")) : OutPortLiteral::get1394PlotPath(id);
}

QString PropPort1394::queryStatusDevicePath() const
{
    const QString id = getString(L(DEVICE_PORT_NO));
    return id.isEmpty() ? QString(QLatin1String("")) : OutPortLiteral::get1394StatusPath(id);
}

double PropPort1394::getWriteDataTmout() const
{
    IfRegistryValues* reg = IfSettingsNatives::registry();
    const int tenths =
        reg ? reg->getDwordEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, L(RegistryLiteral::RKEY_FWPORT), L(WRITE_DATA_TIME_OUT)) : 0;
    return tenths / TMOUT_SCALE;
}

int PropPort1394::setWriteDataTmout(double seconds)
{
    IfRegistryValues* reg = IfSettingsNatives::registry();
    if (!reg)
        return IfRegistryValues::NO_REGISTRY;
    return reg->setDwordEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, L(RegistryLiteral::RKEY_FWPORT), L(WRITE_DATA_TIME_OUT),
                              cmn::NumUtil::toInt(seconds * TMOUT_SCALE));
}

} // namespace rip
