#include "rip/properties/PropPortNull.h"

#include "rip/literal/OutPortLiteral.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropPortNull::PropPortNull(const QString& folder)
    : AbPropVxlDebugOutPort(OutPortLiteral::PORT_NULL, false, UPGRADE_BELOW)
{
    _initPort(folder);
}

std::unique_ptr<AbTextProperty> PropPortNull::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPortNull(*this));
}

void PropPortNull::_setDefaults()
{
    AbPropVxlDebugOutPort::_setDefaults();
    // "OutBufMin" and "OutBufMax" stay absent.
    _setBufferDefaults({4194304, std::nullopt, std::nullopt, false, true});
    _setIfAbsent(MBPS, qint32(0));
}

qint32 PropPortNull::querySimulatedMbps() const
{
    return getInteger(L(MBPS));
}

} // namespace rip
