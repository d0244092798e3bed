/*
 * Maps client codes to fixed display names; CLIENT_UNDETECT and CLIENT_UNNECESSARY have no case
 * and give the empty text.
 */
#include "rip/literal/SpoolLiteral.h"

namespace rip {

QString SpoolLiteral::getClientName(qint32 client)
{
    switch (client) {
    case CLIENT_WINDOWS: return QString::fromLatin1(NAME_CLIENT_WINDOWS);
    case CLIENT_MAC8_9: return QString::fromLatin1(NAME_CLIENT_MAC8_9);
    case CLIENT_MACX: return QString::fromLatin1(NAME_CLIENT_MACX);
    default: return QStringLiteral("");
    }
}

} // namespace rip
