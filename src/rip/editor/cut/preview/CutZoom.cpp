/*
 * Works out the fit level, steps the magnification up and down, and converts sizes and scroll
 * values to match. Steps snap to 1.0 and the maximum so that getButtons can compare exactly.
 */
#include "rip/editor/cut/preview/CutZoom.h"

#include <algorithm>
#include <cmath>

namespace rip {

double CutZoom::getFitMagnification(int width, int height, int p, int q)
{
    // A side that fits counts as 1.0: a picture of 800 x 400 in 400 x 300 gives 0.5 and 0.75, so
    // the result is 0.5.
    const double sx = p > 0 && width < p ? double(width) / p : 1.0;
    const double sy = q > 0 && height < q ? double(height) / q : 1.0;
    return std::min(1.0, std::min(sx, sy));
}

double CutZoom::zoomIn(double m)
{
    m = m < MIN_MAGNIFICATION ? MIN_MAGNIFICATION : m * ZOOM_MAGNIFICATION;
    // Anything past the midpoint of the last step, about 2.476, becomes the exact maximum.
    if (m > MAX_MAGNIFICATION - (MAX_MAGNIFICATION - MAX_MAGNIFICATION / ZOOM_MAGNIFICATION) / 2)
        m = MAX_MAGNIFICATION;
    return m;
}

double CutZoom::zoomOut(double m, double fit)
{
    m /= ZOOM_MAGNIFICATION;
    // A step down from 1.1 lands on 1.0 give or take the rounding of the divisions before it.
    if (m < MIN_MAGNIFICATION - DRIFT)
        m = fit;
    else if (m < MIN_MAGNIFICATION + (ZOOM_MAGNIFICATION - MIN_MAGNIFICATION) / 2)
        m = MIN_MAGNIFICATION;
    return m;
}

int CutZoom::getScaledSize(int side, double m)
{
    return int(std::floor(side * m + 0.5));
}

int CutZoom::getCentredScroll(int oldValue, int extent, int oldSize, int newSize)
{
    if (oldSize <= 0)
        return oldValue;
    const int half = extent / 2;
    // With value 100, extent 200 and size 400 growing to 800, the centre moves from 200 to 400 and
    // the value becomes 300.
    return int(double(oldValue + half) / oldSize * newSize) - half;
}

CutZoom::Buttons CutZoom::getButtons(bool job, double m, double fit)
{
    Buttons b;
    if (!job)
        return b;
    if (m >= MAX_MAGNIFICATION) {
        b.zoomOut = true;
    } else if (m > MIN_MAGNIFICATION) {
        b.zoomOut = b.zoomIn = true;
    } else {
        b.zoomIn = true;
        b.zoomOut = fit < m;
    }
    return b;
}

} // namespace rip
