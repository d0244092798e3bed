/*
 * Turns numeric engine, heater and wiper states into localised texts by first choosing a Literal
 * key and then looking it up, and formats media sizes. Engine codes are read by range: flag bits
 * below 0x10, exact local states from there and exact remote states from 0x20. The functions keep
 * no state of their own.
 */
#include "rip/literal/PrnStatLiteral.h"

#include "rip/literal/LiteralText.h"
#include "rip/unit/UnitUtil.h"

namespace rip {

const char* PrnStatLiteral::engineStatusKey(qint32 status)
{
    // The flags can be combined, and the order of the tests sets which one is reported: 6 (no
    // paper and cover open) gives the cover-open key. With none of the three bits set, as in 0 or
    // 8, the result is "not ready". Negative values land here as well.
    if (status < ENGN_LOCAL) {
        if ((status & ENGN_LEVER_UP) != 0)
            return KEY_ENGN_LEVER_UP;
        if ((status & ENGN_COVER_OPEN) != 0)
            return KEY_ENGN_COVER_OPEN;
        if ((status & ENGN_NO_PAPER) != 0)
            return KEY_ENGN_NO_PAPER;
        return KEY_ENGN_NOT_READY;
    }
    if (status < ENGN_REMOTE) {
        switch (status) {
        case ENGN_LOCAL_IDLE: return KEY_ENGN_LOCAL_IDLE;
        case ENGN_LOCAL_ACTIVE: return KEY_ENGN_LOCAL_ACTIVE;
        default: return "";
        }
    }
    switch (status) {
    case ENGN_REMOTE_IDLE: return KEY_ENGN_REMOTE_IDLE;
    case ENGN_REMOTE_ACTIVE: return KEY_ENGN_REMOTE_ACTIVE;
    case ENGN_REMOTE_WAIT: return KEY_ENGN_REMOTE_WAIT;
    default: return "";
    }
}

QString PrnStatLiteral::getEngineStatus(qint32 status)
{
    const char* key = engineStatusKey(status);
    // An empty key stands for an unnamed state such as 0x12. It is answered here without a lookup,
    // unlike in the heater and wiper functions.
    if (*key == '\0')
        return QStringLiteral("");
    return LiteralText::get(key);
}

QString PrnStatLiteral::getHeaterStatus(qint32 status)
{
    const char* key = "";
    switch (status) {
    case HTR_OK: key = KEY_STAT_OK; break;
    case HTR_BREAK_WIRE: key = KEY_HTR_BREAK_WIRE; break;
    case HTR_ERR_THERMISTOR: key = KEY_HTR_ERR_THERMISTOR; break;
    case HTR_OFF: key = KEY_HTR_OFF; break;
    default: break;
    }
    return LiteralText::get(key);
}

QString PrnStatLiteral::getWiperStatus(qint32 status)
{
    const char* key = "";
    switch (status) {
    case WIPR_OK: key = KEY_STAT_OK; break;
    case WIPR_EXCHANGE: key = KEY_WIPR_EXCHANGE; break;
    default: break;
    }
    return LiteralText::get(key);
}

bool PrnStatLiteral::isLocal(qint32 status)
{
    // Masking drops the low four bits, so 0x10 and 0x11 both count as local. A value such as 0x30
    // is neither local nor remote.
    return (status & MASK_ENGN_LINE) == ENGN_LOCAL;
}

bool PrnStatLiteral::isRemote(qint32 status)
{
    return (status & MASK_ENGN_LINE) == ENGN_REMOTE;
}

bool PrnStatLiteral::isRollMedia(qint64 length)
{
    return length == ROLL_MEDIA_LENGTH;
}

QString PrnStatLiteral::getMediaWidthString(double width)
{
    return UnitUtil::getLengthString(width);
}

QString PrnStatLiteral::getMediaHeightString(double height)
{
    // Comparing doubles for equality works here because -1 is represented exactly.
    if (height == static_cast<double>(ROLL_MEDIA_LENGTH))
        return LiteralText::get(KEY_ROLL_MEDIA_HEIGHT);
    return UnitUtil::getLengthString(height);
}

} // namespace rip
