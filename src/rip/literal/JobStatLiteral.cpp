#include "rip/literal/JobStatLiteral.h"

#include "rip/literal/LiteralText.h"

namespace rip {

qint32 JobStatLiteral::getFirstIndex(qint32 status)
{
    return status & MASK_1ST_STAT;
}

qint32 JobStatLiteral::getSecondIndex(qint32 status)
{
    return status & MASK_2ND_STAT;
}

qint32 JobStatLiteral::getMixedIndex(qint32 first, qint32 second)
{
    return first | second;
}

QString JobStatLiteral::getStatusName(qint32 status)
{
    QString text = LiteralText::get(LiteralText::key(PTN_STATUS_KEY, getFirstIndex(status)));
    const qint32 second = getSecondIndex(status) >> 8;
    if (second != 0) {
        text += QLatin1Char('\n');
        text += LiteralText::get(LiteralText::key(PTN_STATUS_KEY, second));
    }
    return text;
}

QString JobStatLiteral::getGroupStatusName(qint32 status, qint32 group)
{
    QString text = LiteralText::get(LiteralText::key(PTN_GROUP_STATUS_KEY, status));
    if (group == IDX_GRP_ARRANGED)
        text += QLatin1Char('(') + LiteralText::get(KEY_GRP_ARRANGED) + QLatin1Char(')');
    else if (group == IDX_GRP_LAYERED)
        text += QLatin1Char('(') + LiteralText::get(KEY_GRP_LAYERED) + QLatin1Char(')');
    return text;
}

QString JobStatLiteral::getRipDataStatusName(qint32 ripped)
{
    switch (ripped) {
    case IDX_RIPPED_NONE: return LiteralText::get(KEY_RIPPED_NONE);
    case IDX_RIPPED_EXIST: return LiteralText::get(KEY_RIPPED_EXIST);
    case IDX_RIPPED_PARTIAL: return LiteralText::get(KEY_RIPPED_PARTIAL);
    default: return QString();
    }
}

} // namespace rip
