#include "rip/properties/PropPort1284.h"

#include "cmn/util/MessageFormat.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/properties/IfRegistryValues.h"
#include "rip/properties/IfSettingsNatives.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
QString dmaKey(int lpt) { return L(RegistryLiteral::RKEY_PAR1284_) + L(PropPort1284::LPT_KEY) + QString::number(lpt); }
} // namespace

PropPort1284::PropPort1284(const QString& folder)
    : AbPropOutPort(OutPortLiteral::PORT_1284, L(MY_VERSION), false, true)
{
    _initPort(folder);
}

std::unique_ptr<AbTextProperty> PropPort1284::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPort1284(*this));
}

void PropPort1284::_setDefaults()
{
    AbPropOutPort::_setDefaults();
    _setBufferDefaults({1048576, 4096, 1048576, true, false});
    _setIfAbsent(PORT_NO, qint32(1));
    _setIfAbsent(PORT_NO_MIN, qint32(1));
    _setIfAbsent(PORT_NO_MAX, qint32(3));
    _setIfAbsent(USE_ECP, true);
    _setIfAbsent(USE_DMA, true);
    _setIfAbsent(WRITE_TM_OUT, qint32(180000));
    // Failures are not reported here: the port reports them when it is used.
    if (getDmaChannel(1) != DMA_CHANNEL)
        setDmaChannel(1, DMA_CHANNEL);
}

QString PropPort1284::queryPortName() const
{
    return cmn::MessageFormat::format(L(PORT_NAME), getInteger(L(PORT_NO)));
}

bool PropPort1284::queryUseDMA() const { return getBoolean(L(USE_DMA)); }
bool PropPort1284::queryUseECP() const { return getBoolean(L(USE_ECP)); }
qint32 PropPort1284::queryWriteTimeout() const { return getInteger(L(WRITE_TM_OUT)); }

int PropPort1284::getDmaChannel(int lpt) const
{
    IfRegistryValues* reg = IfSettingsNatives::registry();
    return reg ? reg->getDwordEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, dmaKey(lpt), L(DMA)) : 0;
}

int PropPort1284::setDmaChannel(int lpt, int channel)
{
    IfRegistryValues* reg = IfSettingsNatives::registry();
    return reg ? reg->setDwordEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, dmaKey(lpt), L(DMA), channel)
               : IfRegistryValues::NO_REGISTRY;
}

} // namespace rip
