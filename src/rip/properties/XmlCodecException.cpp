#include "rip/properties/XmlCodecException.h"

namespace rip {

XmlCodecException::XmlCodecException(Kind kind, const QString& text)
    : std::runtime_error(text.toStdString()), i_kind(kind), i_sText(text)
{}

} // namespace rip
