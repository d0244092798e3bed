#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace rip {

// Fixed display colours of the interface and of ink codes, and the Literal names of ink codes.
class ColorLiteral final
{
public:
    ColorLiteral() = delete;

    static constexpr QColor BACK_PANE{172, 172, 172};
    static constexpr QColor BACK_DVDR{208, 208, 208};
    static constexpr QColor COLOR_AREA_INSIDE{255, 255, 255};
    static constexpr QColor COLOR_AREA_OUTSIDE{235, 235, 235};
    static constexpr QColor COLOR_CLIP_LINE{255, 0, 0};
    static constexpr QColor COLOR_ORG_LINE{0, 0, 255};
    static constexpr QColor COLOR_LAYOUT{255, 0, 255};
    static constexpr QColor COLOR_EMERGENCY{192, 44, 44};

    // Literal keys of the colour names: "i" / "n" and at least three digits of the code.
    static constexpr const char* PTN_COLOR_NAME_KEY = "i{0,number,###000}";
    static constexpr const char* PTN_COLOR_SHORT_NAME_KEY = "n{0,number,###000}";

    static QString getColorName(qint32 code);
    static QString getColorShortName(qint32 code);

    // The display colour of an ink code; black for any code without one of its own.
    static QColor getInkColor(qint32 code);
};

} // namespace rip
