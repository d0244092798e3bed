#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Dot shapes of AM screening.
class AmScreenLiteral final
{
public:
    AmScreenLiteral() = delete;

    static constexpr qint32 SHAPE_EUCLIDEAN_ROUND = 0;
    static constexpr qint32 SHAPE_SIMPLE_DIAMOND_ELLIPSE = 1;
    static constexpr qint32 SHAPE_EUCLIDEAN_ELLIPSE_60_40 = 2;
    static constexpr qint32 SHAPE_EUCLIDEAN_ELLIPSE_70_30 = 3;
    static constexpr qint32 SHAPE_SIMPLE_ELLIPSE = 4;
    static constexpr qint32 SHAPE_SIMPLE_INVERSE_ELLIPSE = 5;
    static constexpr qint32 SHAPE_SCREEN_ELLIPSE_60_40 = 6;
    static constexpr qint32 SHAPE_SCREEN_ELLIPSE_70_30 = 7;
    static constexpr qint32 SHAPE_SCREEN_LINE = 8;
    static constexpr qint32 SHAPE_SCREEN_FINE_LINE = 9;

    // Literal key of a shape name: "p3" and at least two digits of shape + 1.
    static constexpr const char* PTN_SHAPE_NAME_KEY = "p3{0,number,##00}";

    static QString getShapeName(qint32 shape);
};

} // namespace rip
