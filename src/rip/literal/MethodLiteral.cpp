/*
 * Maps a method index to its prefix, its device-profile prefix and its localised name, and maps a
 * prefix back to the index. The functions keep no state, and an unknown index yields a null text
 * or false, not an error.
 */
#include "rip/literal/MethodLiteral.h"

#include "rip/literal/LiteralText.h"

namespace rip {

QString MethodLiteral::getMethodDesc(qint32 method)
{
    switch (method) {
    case IDX_COLOR: return QString::fromLatin1(DESC_COLOR);
    case IDX_APP_SEP: return QString::fromLatin1(DESC_APP_SEP);
    case IDX_RIP_SEP: return QString::fromLatin1(DESC_RIP_SEP);
    case IDX_VXL: return QString::fromLatin1(DESC_VXL);
    default: return QString();
    }
}

QString MethodLiteral::getDeviceProfileDesc(qint32 method)
{
    switch (method) {
    case IDX_COLOR: return QString::fromLatin1(DESC_COLOR);
    // Both separations give "Sp", so this text cannot be turned back into an index; getMethodIndex
    // knows only the four method prefixes.
    case IDX_APP_SEP:
    case IDX_RIP_SEP: return QString::fromLatin1(DESC_SEP);
    default: return QString();
    }
}

qint32 MethodLiteral::getMethodIndex(const QString& desc)
{
    // The loop relies on the indices being consecutive from IDX_COLOR to IDX_VXL. A method added
    // after IDX_VXL is not found until the upper end moves too. Empty input matches nothing, as
    // each index in the range has a non-empty prefix.
    for (qint32 method = IDX_COLOR; method <= IDX_VXL; ++method) {
        if (desc == getMethodDesc(method))
            return method;
    }
    return IDX_UNDEF;
}

QString MethodLiteral::getMethodName(qint32 method)
{
    switch (method) {
    case IDX_COLOR: return LiteralText::get(KEY_NAME_COLOR);
    case IDX_APP_SEP: return LiteralText::get(KEY_NAME_APP_SEP);
    case IDX_RIP_SEP: return LiteralText::get(KEY_NAME_RIP_SEP);
    case IDX_VXL: return LiteralText::get(KEY_NAME_VXL);
    default: return QString();
    }
}

bool MethodLiteral::isEditable(qint32 method)
{
    return method == IDX_COLOR || method == IDX_APP_SEP || method == IDX_RIP_SEP;
}

bool MethodLiteral::isSeparation(qint32 method)
{
    return method == IDX_APP_SEP || method == IDX_RIP_SEP;
}

} // namespace rip
