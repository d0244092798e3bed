#pragma once

#include <QLineF>
#include <QList>
#include <QString>

#include <functional>

namespace rip {

// Where a ruler's ticks and labels go: a pure function of the ruler's geometry, its resolution
// and the width of label texts, so that it can be checked without painting.
//
// Units are whole millimetres (k = 25.4) or tenths of an inch (k = 10); the value 0 lies
// length - origin pixels from the ruler's left (top) edge and values grow to the left
// (upwards). Only the visible values are walked.
class RulerLayout
{
public:
    struct Input
    {
        bool horizontal = true;
        double unitsPerInch = 25.4; // k: 25.4 for millimetres, 10 for tenths of an inch
        bool inch = false;          // labels show whole inches (the value / 10)
        double length = 0.0;        // L: the drawing area's width (height) in pixels
        int origin = 0;             // O: the drawing origin's x (y)
        int extent = 0;             // E: the ruler's width (height)
        int thickness = 0;          // the ruler's height (width), across the ticks
        double dpi = 0.0;           // d: the resolution along the ruler
        bool minusScale = false;    // ticks and labels also for negative values
        bool absValue = false;      // labels without a minus sign
        int ascent = 0;             // the label font's ascent
    };

    struct Tick
    {
        int value;
        bool major;  // a multiple of the label step (long tick)
        QLineF line; // at the fractional position q - 1
    };

    struct Label
    {
        int value;
        QString text;
        int width;
        // Horizontal: the left edge x and the baseline y. Vertical: the start y (the text reads
        // upwards from there) and the baseline x.
        int x;
        int y;
    };

    int vLow = 0;
    int vHigh = 0;
    int textWidth = 0;
    int labelStep = 0;
    int tickStep = 0;
    int stepPx = 0;
    int labelEvery = 0;
    QList<Tick> ticks;
    QList<Label> labels;

    static RulerLayout compute(const Input& input, const std::function<int(const QString&)>& textWidth);
};

} // namespace rip
