#include "cmn/dll/NativeErrorLiteral.h"

namespace cmn {

QString NativeErrorLiteral::getErrorDescString(qint32 id)
{
    switch (getErrorDesc(id)) {
    case DDK_ERR: return QStringLiteral("DDK");
    case KIV_ERR: return QStringLiteral("KIV");
    case DRV_ERR: return QStringLiteral("DRV");
    case ZVK_ERR: return QStringLiteral("ZVK");
    case CMN_ERR: return QStringLiteral("CMN");
    case ANS_ERR: return QStringLiteral("ANS");
    case W32_ERR: return QStringLiteral("W32");
    case ADO_ERR: return QStringLiteral("ADO");
    default: return QStringLiteral("");
    }
}

} // namespace cmn
