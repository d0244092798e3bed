#include "cmn/dll/NativeErrorConverter.h"

#include "cmn/dll/IfNativeTarget.h"
#include "cmn/dll/NativeErrorLiteral.h"
#include "cmn/dll/NativeMessage.h"
#include "cmn/logging/IfAppLog.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/IfMessageText.h"
#include "cmn/util/MessageFormat.h"

namespace cmn {

namespace {

constexpr qint32 SUBST_ID = 0x02088002;
constexpr qint32 SUBST_FROM = 317;
constexpr qint32 SUBST_TO = 1906;
constexpr quint32 FWPORT_MASK = 0x20070000u;
constexpr quint32 FWPORT_EXCEPT = 0xE007000Du;
constexpr quint32 ZVUSB_MASK = 0x20080000u;
constexpr quint32 ZVUSB_EXCEPT = 0xE0080003u;
constexpr qint32 DRV_ADVICE_DISCONNECT = 0x101;
constexpr qint32 DRV_ADVICE_USING = 0x103;

QString hex8Upper(qint32 v)
{
    return QStringLiteral("%1").arg(static_cast<quint32>(v), 8, 16, QLatin1Char('0')).toUpper();
}

QString hex8Lower(qint32 v)
{
    return QStringLiteral("%1").arg(static_cast<quint32>(v), 8, 16, QLatin1Char('0'));
}

QString key(const char* pattern, const QString& a, const QString& b = QString())
{
    return MessageFormat::format(QString::fromLatin1(pattern), a, b);
}

} // namespace

QString NativeErrorConverter::buildMessage(qint32 id, qint32 code, const QString& info, const IfNativeTarget* context)
{
    try {
        if (const std::shared_ptr<Logger> log = IfAppLog::getAppLogger())
            log->log(Level::FINE, MessageFormat::format(QString::fromLatin1(LOG_NATIVE_ERROR), QString::number(id),
                                                        QString::number(code), info.isNull() ? QStringLiteral("") : info));
    } catch (...) {
        // The log line is a convenience; the operator text is built regardless.
    }

    if (id == SUBST_ID && code == SUBST_FROM)
        code = SUBST_TO;

    const std::shared_ptr<IfMessageText> msg = IfMessageText::getTexts();
    const QString tag = NativeErrorLiteral::getErrorDescString(id);
    QString text;
    if (NativeErrorLiteral::getErrorDesc(id) == NativeErrorLiteral::DRV_ERR && context) {
        const QString printer = context->getPrinterName();
        if (!printer.isNull())
            text += printer + QStringLiteral(" : ");
    }
    const QString number = QStringLiteral("%1").arg(NativeErrorLiteral::getErrorNumber(id), 3, 16, QLatin1Char('0'));
    text += msg->getString(key(KEY_MAIN, tag, number));
    text += QStringLiteral("  ");

    if (NativeErrorLiteral::getErrorCodeKind(id) != NativeErrorLiteral::CD_NONE) {
        text += QStringLiteral("< ");
        text += _detailText(id, code);
        text += QStringLiteral("{ ") + QString::number(code) + QStringLiteral(" } > - ");
    }

    const qint32 add = NativeErrorLiteral::getErrorAddKind(id);
    if (add == NativeErrorLiteral::INF_ASC || add == NativeErrorLiteral::INF_UNI) {
        const QString t = info.isNull() ? QString::fromLatin1(NO_INFO) : info;
        if (!t.isEmpty())
            text += QStringLiteral("[ ") + t + QStringLiteral(" ] - ");
    }

    text += QStringLiteral("( 0x") + hex8Lower(id) + QStringLiteral(" )");
    return text;
}

QString NativeErrorConverter::_detailText(qint32 id, qint32 code)
{
    const std::shared_ptr<IfMessageText> msg = IfMessageText::getTexts();
    const qint32 kind = NativeErrorLiteral::getErrorCodeKind(id);
    const quint32 ucode = static_cast<quint32>(code);
    if (kind == NativeErrorLiteral::CD_ORG) {
        if (NativeErrorLiteral::getErrorDesc(id) != NativeErrorLiteral::DRV_ERR)
            return QStringLiteral("");
        const QString tag = NativeErrorLiteral::getErrorDescString(id);
        if ((ucode & FWPORT_MASK) == FWPORT_MASK && ucode != FWPORT_EXCEPT)
            return msg->getString(key(KEY_FWPORT, tag, hex8Upper(code)));
        if ((ucode & ZVUSB_MASK) == ZVUSB_MASK && ucode != ZVUSB_EXCEPT)
            return msg->getString(key(KEY_ZVUSB, tag, hex8Upper(code)));
        return QStringLiteral("");
    }
    if (kind != NativeErrorLiteral::CD_ERRNO && kind != NativeErrorLiteral::CD_W32)
        return QStringLiteral("");

    QString system;
    try {
        NativeMessage& nm = NativeMessage::getInstance();
        system = kind == NativeErrorLiteral::CD_ERRNO ? nm.getAnsiMsg(code) : nm.getNativeMsg(code);
    } catch (...) {
        system = QString();
    }
    if (!system.isNull())
        return system.trimmed() + QLatin1Char(' ');

    // No system text: the bundle's text for the code, else the code itself.
    const QString hex = QString::number(ucode, 16).toUpper();
    const QString excp = MessageFormat::format(QString::fromLatin1(KEY_EXCP), hex);
    if (msg->isDefined(excp))
        return msg->getFormatString(excp, QVariant(hex));
    return hex8Upper(code);
}

QString NativeErrorConverter::createAdviceMessage(qint32 id, qint32)
{
    if (NativeErrorLiteral::getErrorDesc(id) != NativeErrorLiteral::DRV_ERR)
        return QString();
    const qint32 n = NativeErrorLiteral::getErrorNumber(id);
    if (n == DRV_ADVICE_DISCONNECT)
        return IfMessageText::getTexts()->getString(QString::fromLatin1(KEY_DISCONNECT));
    if (n == DRV_ADVICE_USING)
        return IfMessageText::getTexts()->getString(QString::fromLatin1(KEY_USING_CANT_EXEC));
    return QString();
}

} // namespace cmn
