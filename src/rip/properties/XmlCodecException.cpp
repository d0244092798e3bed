/*
 * Keeps a problem's kind, its log text and, where given, a message key with fill-ins, which
 * reason() has the localiser word on each call.
 */
#include "rip/properties/XmlCodecException.h"

#include "rip/localize/MsgLocalizer.h"

namespace rip {

XmlCodecException::XmlCodecException(Kind kind, const QString& text)
    : std::runtime_error(text.toStdString()), i_kind(kind), i_sText(text)
{}

// reasonKey is kept as a pointer, so its text must outlive the exception.
XmlCodecException::XmlCodecException(Kind kind, const QString& text, const char* reasonKey, QStringList reasonArgs)
    : std::runtime_error(text.toStdString()), i_kind(kind), i_sText(text), i_sReasonKey(reasonKey),
      i_sReasonArgs_l(std::move(reasonArgs))
{}

QString XmlCodecException::reason() const
{
    if (!i_sReasonKey)
        return QString();
    QVariantList args;
    for (const QString& a : i_sReasonArgs_l)
        args.append(a);
    return MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(i_sReasonKey), args);
}

} // namespace rip
