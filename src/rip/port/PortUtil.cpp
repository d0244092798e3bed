/*
 * Checks the IEEE 1394 and USB 2.0 ports for problems and lists them, with PortManage doing the
 * actual queries. checkPortProblem picks the checks of one port kind and joins them so that the
 * first failure ends the run. The methods that query catch exceptions themselves and return what
 * the exception handler answers, except _get1394PortCount, which returns 0.
 */
#include "rip/port/PortUtil.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dll/PortManage.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/port/PortRecords.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropVersion.h"

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
QString text(const char* key) { return MsgLocalizer::getInstance().getString(L(key)); }
bool handled() { return SimpleExceptionHandler::getInstance().handleCurrentException(); }

} // namespace

bool PortUtil::checkAllPortProblem()
{
    return checkPortProblem(OutPortLiteral::PORT_1394) && checkPortProblem(OutPortLiteral::PORT_USB2);
}

bool PortUtil::checkPortProblem(qint32 portCode)
{
    try {
        // The count is taken first because the driver version matters only with a port present.
        // With no port found the driver check passes, and the bus check still runs.
        if (portCode == OutPortLiteral::PORT_1394)
            return _check1394DriverVersion(_get1394PortCount()) && _check1394BusRepetition();
        if (portCode == OutPortLiteral::PORT_USB2)
            return _checkUsb2PrinterNameRepetition();
        return true;
    } catch (...) {
        return handled();
    }
}

bool PortUtil::enumPrinterPorts(PortRecords& records)
{
    try {
        PortManage& ports = PortManage::getInstance();
        // Both listings fill the same records. When the second fails, the rows of the first stay
        // in them, and the caller has to drop them as PortControlers::refreshPorts does.
        return ports.enumPorts(OutPortLiteral::PORT_1394, records) == PortManage::NATIVE_SUCCESS &&
               ports.enumPorts(OutPortLiteral::PORT_USB2, records) == PortManage::NATIVE_SUCCESS;
    } catch (...) {
        return handled();
    }
}

std::optional<float> PortUtil::_getDriverVersion(const QString& version)
{
    if (version.isEmpty())
        return std::nullopt;
    // "2.00.15" has its points at 1 and 4, so left(4) gives "2.00", which reads as 2.0. With one
    // point or none the whole text is converted.
    const qsizetype first = version.indexOf(QLatin1Char('.'));
    const qsizetype second = first < 0 ? -1 : version.indexOf(QLatin1Char('.'), first + 1);
    const QString number = second < 0 ? version : version.left(second);
    bool ok = false;
    const float value = number.trimmed().toFloat(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool PortUtil::_check1394DriverVersion(qsizetype portCount)
{
    try {
        if (portCount <= 0)
            return true;
        const std::optional<float> version = _getDriverVersion(PropVersion::getInstance().getString(L(OutPortLiteral::DVR_1394)));
        // The dereference below relies on abnormalReturn leaving by an exception, which the catch
        // block then turns into the result.
        if (!version)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no IEEE 1394 driver version"));
        // A version of exactly 2.0 passes.
        if (*version < MIN_1394_DRIVER_VERSION) {
            MsgIssue::error(MsgLocalizer::getInstance().getFormatString(L(MSG_1394_DRIVER), L(MIN_1394_DRIVER_TEXT)));
            return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

bool PortUtil::_check1394BusRepetition()
{
    try {
        if (PropDebug::getInstance().getBoolean(L(PropDebug::IGNORE_1394_BUS_REPETITION)))
            return true;
        if (PortManage::getInstance().check1394BusRepetition() != 0) {
            MsgIssue::error(MsgIssue::concat(text(MSG_1394_TWO), text(MSG_1394_ONE)));
            return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

bool PortUtil::_checkUsb2PrinterNameRepetition()
{
    try {
        if (PortManage::getInstance().checkUsb2PrinterNameRepetition() != 0) {
            MsgIssue::error(MsgIssue::concat(text(MSG_USB2_SAME), text(MSG_USB2_UNIQUE)));
            return false;
        }
        return true;
    } catch (...) {
        return handled();
    }
}

qsizetype PortUtil::_get1394PortCount()
{
    try {
        PortRecords records;
        // A failed listing counts as no port, so the driver version check passes and shows no
        // message.
        if (PortManage::getInstance().enumPorts(OutPortLiteral::PORT_1394, records) != PortManage::NATIVE_SUCCESS)
            return 0;
        return records.size();
    } catch (...) {
        handled();
        return 0;
    }
}

} // namespace rip
