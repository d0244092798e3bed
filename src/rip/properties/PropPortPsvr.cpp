#include "rip/properties/PropPortPsvr.h"

#include "rip/literal/OutPortLiteral.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropPortPsvr::PropPortPsvr(const QString& folder)
    : AbPropVxlDebugOutPort(OutPortLiteral::PORT_PSVR, true, nullptr)
{
    _initPort(folder);
}

std::unique_ptr<AbTextProperty> PropPortPsvr::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPortPsvr(*this));
}

void PropPortPsvr::_setDefaults()
{
    AbPropVxlDebugOutPort::_setDefaults();
    _setBufferDefaults({4194304, 1048576, 4194304, false, true});
    const QString empty(QLatin1String(""));
    _setIfAbsent(HOST_NAME, empty);
    _setIfAbsent(PORT_NO, OutPortLiteral::DFLT_TCP_PORT);
    _setIfAbsent(PRINTER_NAME, empty);
    _setIfAbsent(CONNECT_TM_OUT, qint32(3000));
    _setIfAbsent(SO_BUF_SIZE, qint32(524288));
}

QString PropPortPsvr::getHostName() const { return getString(L(HOST_NAME)); }
QString PropPortPsvr::queryHostName() const { return getHostName(); }
qint32 PropPortPsvr::getPortNo() const { return getInteger(L(PORT_NO)); }
qint32 PropPortPsvr::queryPortNo() const { return getPortNo(); }
qint32 PropPortPsvr::queryConnectTimeout() const { return getInteger(L(CONNECT_TM_OUT)); }
qint32 PropPortPsvr::querySoBufSize() const { return getInteger(L(SO_BUF_SIZE)); }
QString PropPortPsvr::queryPrinterName() const { return getString(L(PRINTER_NAME)); }
void PropPortPsvr::setHostName(const QString& name) { set(L(HOST_NAME), name); }
void PropPortPsvr::setPortNo(qint32 port) { set(L(PORT_NO), port); }

} // namespace rip
