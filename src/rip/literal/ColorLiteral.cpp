#include "rip/literal/ColorLiteral.h"

#include "rip/literal/InkLiteral.h"
#include "rip/literal/LiteralText.h"

namespace rip {

QString ColorLiteral::getColorName(qint32 code)
{
    return LiteralText::get(LiteralText::key(PTN_COLOR_NAME_KEY, code));
}

QString ColorLiteral::getColorShortName(qint32 code)
{
    return LiteralText::get(LiteralText::key(PTN_COLOR_SHORT_NAME_KEY, code));
}

QColor ColorLiteral::getInkColor(qint32 code)
{
    constexpr QColor white{255, 255, 255};
    constexpr QColor black{0, 0, 0};
    constexpr QColor clear{240, 240, 240};
    constexpr QColor binder{248, 248, 248};

    if (code >= InkLiteral::SP_SLOT_1 && code <= InkLiteral::SP_SLOT_6_LM)
        return white;
    switch (code) {
    case InkLiteral::CYAN: return QColor(0, 255, 255);
    case InkLiteral::MAGENTA: return QColor(255, 0, 255);
    case InkLiteral::YELLOW: return QColor(255, 255, 0);
    case InkLiteral::BLACK: return black;
    case InkLiteral::L_CYAN: return QColor(128, 255, 255);
    case InkLiteral::L_MAGENTA: return QColor(255, 128, 255);
    case InkLiteral::ORANGE: return QColor(255, 128, 0);
    case InkLiteral::GREEN: return QColor(0, 255, 0);
    case InkLiteral::RED: return QColor(255, 0, 0);
    case InkLiteral::BLUE: return QColor(0, 0, 255);
    case InkLiteral::G_YELLOW: return QColor(255, 200, 0);
    case InkLiteral::GRAY: return QColor(128, 128, 128);
    case InkLiteral::VIOLET: return QColor(128, 0, 255);
    case InkLiteral::L_BLUE: return QColor(128, 128, 255);
    case InkLiteral::WHITE: return white;
    case InkLiteral::L_YELLOW: return QColor(255, 255, 128);
    case InkLiteral::L_BLACK: return QColor(92, 92, 92);
    case 24: return clear;
    case InkLiteral::BINDER:
    case InkLiteral::CLEANER: return binder;
    case InkLiteral::MIX_K: return QColor(64, 0, 0);
    case InkLiteral::SPECIAL:
    case InkLiteral::SPECIAL2:
    case InkLiteral::SPECIAL3: return white;
    case InkLiteral::CLEAR:
    case InkLiteral::CLEAR2: return clear;
    default: return black;
    }
}

} // namespace rip
