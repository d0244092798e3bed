/*
 * Translates profile type codes into fixed, unlocalised descriptions, with TYPE_UNDEF giving the
 * empty text, and names the profile manager's executable.
 */
#include "rip/literal/ProfileLiteral.h"

namespace rip {

QString ProfileLiteral::getProfileDesc(qint32 type)
{
    switch (type) {
    case TYPE_INPUT: return QString::fromLatin1(DESC_INPUT);
    case TYPE_DEVICE: return QString::fromLatin1(DESC_DEVICE);
    default: return QStringLiteral("");
    }
}

QString ProfileLiteral::getTintbookModuleName()
{
    return QString::fromLatin1(FNAME_TINTBOOK_QN3);
}

} // namespace rip
