/*
 * Keeps the text as UTF-8 bytes in std::logic_error and decodes it again on request.
 */
#include "cmn/lang/InternalError.h"

namespace cmn {

InternalError::InternalError(const QString& text) : std::logic_error(text.toStdString()) {}

InternalError::InternalError(const char* text) : std::logic_error(text) {}

QString InternalError::text() const
{
    return QString::fromUtf8(what());
}

} // namespace cmn
