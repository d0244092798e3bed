#include "rip/properties/PropPortUsbPara.h"

#include "cmn/util/MessageFormat.h"
#include "rip/literal/OutPortLiteral.h"

namespace rip {

PropPortUsbPara::PropPortUsbPara(const QString& folder)
    : AbPropOutPort(OutPortLiteral::PORT_USB_PARA, QString::fromLatin1(MY_VERSION), false, true)
{
    _initPort(folder);
}

std::unique_ptr<AbTextProperty> PropPortUsbPara::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPortUsbPara(*this));
}

void PropPortUsbPara::_setDefaults()
{
    AbPropOutPort::_setDefaults();
    _setBufferDefaults({4096, 4096, 4096, true, false});
    _setIfAbsent(PORT_NO, qint32(1));
    _setIfAbsent(PORT_NO_MIN, qint32(1));
    _setIfAbsent(PORT_NO_MAX, qint32(999));
}

QString PropPortUsbPara::queryPortName() const
{
    return cmn::MessageFormat::format(QString::fromLatin1(PORT_NAME), getInteger(QString::fromLatin1(PORT_NO)));
}

} // namespace rip
