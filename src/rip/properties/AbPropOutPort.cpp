#include "rip/properties/AbPropOutPort.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"
#include "rip/properties/XmlEnv.h"

#include <QDir>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr qint32 VXL_BUFFERS_DEFAULT = 2;
constexpr qint32 VXL_BUFFER_LINES_DEFAULT = 16;
constexpr qint32 VXL_TRANS_WORKERS_DEFAULT = 2;
} // namespace

QString AbPropOutPort::getClassName(qint32 portCode)
{
    const QString desc = OutPortLiteral::getOutPortDesc(portCode);
    return desc.isNull() ? QString() : L(CLASS_PREFIX) + desc;
}

std::shared_ptr<AbPropOutPort> AbPropOutPort::newInstance(qint32 portCode, const QString& folder)
{
    switch (portCode) {
    case OutPortLiteral::PORT_NULL:
        return std::make_shared<PropPortNull>(folder);
    case OutPortLiteral::PORT_1284:
        return std::make_shared<PropPort1284>(folder);
    case OutPortLiteral::PORT_1394:
        return std::make_shared<PropPort1394>(folder);
    case OutPortLiteral::PORT_FILE:
        return std::make_shared<PropPortFile>(folder);
    case OutPortLiteral::PORT_USB2:
        return std::make_shared<PropPortUsb2>(folder);
    case OutPortLiteral::PORT_USB_PARA:
        return std::make_shared<PropPortUsbPara>(folder);
    case OutPortLiteral::PORT_PSVR:
        return std::make_shared<PropPortPsvr>(folder);
    default: {
        const QString name = getClassName(portCode);
        throw ClassNotFoundException(name.isNull() ? L(CLASS_PREFIX) + QString::number(portCode) : name);
    }
    }
}

AbPropOutPort::AbPropOutPort(qint32 portCode, const QString& version, bool statusActive, bool commandActive)
    : i_cdPort(portCode), i_bStatusActive(statusActive), i_bCommandActive(commandActive)
{
    i_sPropVersion = version;
    i_sHeader = cmn::MessageFormat::format(L(HEADER), getPortDescription());
}

AbPropOutPort::~AbPropOutPort() = default;

QString AbPropOutPort::getPortDescription() const
{
    return OutPortLiteral::getOutPortDesc(i_cdPort);
}

void AbPropOutPort::_initPort(const QString& folder)
{
    if (folder.isEmpty()) {
        _setDefaults();
        return;
    }
    setDir(folder);
    _initProperty();
}

void AbPropOutPort::setDir(const QString& folder)
{
    i_sDir = folder;
    i_sMyFullPath = cmn::MessageFormat::format(L(FILE_PATTERN), folder, L(FILE_SEPARATOR),
                                               cmn::MessageFormat::format(L(MY_FILE_NAME), getPortDescription()));
}

std::optional<qint32> AbPropOutPort::getPrinterNo() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (!env || i_sDir.isEmpty())
        return std::nullopt;
    // The settings folder of printer n is "<printer root>/<nn>/Env".
    const QDir dir(i_sDir);
    QDir printerDir(dir);
    if (!printerDir.cdUp())
        return std::nullopt;
    bool ok = false;
    const qint32 n = printerDir.dirName().toInt(&ok);
    if (!ok || QDir::cleanPath(env->queryPrinterEnvDir(n)) != QDir::cleanPath(dir.path()))
        return std::nullopt;
    return n;
}

void AbPropOutPort::_setBufferDefaults(const BufferDefaults& d)
{
    _setIfAbsent(OUT_BUF_SIZE, d.size);
    if (d.min)
        _setIfAbsent(OUT_BUF_MIN, *d.min);
    if (d.max)
        _setIfAbsent(OUT_BUF_MAX, *d.max);
    _setIfAbsent(SYNC_MODE, d.sync);
    _setIfAbsent(FIXED_LENGTH_TRANSFER, d.fixedLength);
    _setIfAbsent(VXL_BUFFERS, VXL_BUFFERS_DEFAULT);
    _setIfAbsent(VXL_BUFFER_LINES, VXL_BUFFER_LINES_DEFAULT);
    _setIfAbsent(VXL_TRANS_WORKERS, VXL_TRANS_WORKERS_DEFAULT);
    _setIfAbsent(THROUGHPUT_LOG, false);
}

bool AbPropOutPort::isCommandActive() const { return i_bCommandActive; }
bool AbPropOutPort::isStatusActive() const { return i_bStatusActive; }
bool AbPropOutPort::queryFixedLengthTransfer() const { return getBoolean(L(FIXED_LENGTH_TRANSFER)); }
qint32 AbPropOutPort::queryVxlBufferLines() const { return getInteger(L(VXL_BUFFER_LINES)); }
qint32 AbPropOutPort::queryVxlBuffers() const { return getInteger(L(VXL_BUFFERS)); }
qint32 AbPropOutPort::queryVxlTransWorkers() const { return getInteger(L(VXL_TRANS_WORKERS)); }
qint32 AbPropOutPort::queryOutBufMax() const { return getInteger(L(OUT_BUF_MAX)); }
qint32 AbPropOutPort::queryOutBufMin() const { return getInteger(L(OUT_BUF_MIN)); }
qint32 AbPropOutPort::queryOutBufSize() const { return getInteger(L(OUT_BUF_SIZE)); }
qint32 AbPropOutPort::queryPortCode() const { return i_cdPort; }
bool AbPropOutPort::querySynchronous() const { return getBoolean(L(SYNC_MODE)); }
bool AbPropOutPort::queryThroughputLog() const { return getBoolean(L(THROUGHPUT_LOG)); }

qint32 AbPropOutPort::queryPrinterSendErrorRetryCounts() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->queryPrinterSendErrorRetryCounts() : 0;
}

qint32 AbPropOutPort::queryPrinterSendErrorRetryInterval() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->queryPrinterSendErrorRetryInterval() : 0;
}

} // namespace rip
