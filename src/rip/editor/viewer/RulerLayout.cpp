/*
 * Computes which values a ruler shows and where their ticks and labels go. It first finds the
 * visible range, then picks label and tick steps wide enough for the longest number, and last
 * walks the range once. With 100 dpi in tenths of an inch, length 1000, origin 0 and extent 500,
 * the range is 50 to 100, one unit is 10 pixels and labels 5 to 10 stand 100 pixels apart.
 */
#include "rip/editor/viewer/RulerLayout.h"

#include "cmn/math/NumUtil.h"

#include <algorithm>
#include <cstdlib>

namespace rip {

RulerLayout RulerLayout::compute(const Input& in, const std::function<int(const QString&)>& textWidth)
{
    RulerLayout out;
    const double d = in.dpi;
    const double k = in.unitsPerInch;
    const double p = d / k;
    // Written as a negation so that NaN is turned away along with zero and negative resolutions.
    if (!(p > 0.0))
        return out;

    const double zero = in.length - in.origin;
    out.vLow = cmn::NumUtil::toInt((zero - in.extent) / d * k);
    out.vHigh = cmn::NumUtil::toInt(zero / d * k);

    const int digits = static_cast<int>(std::max(QString::number(out.vLow).size(), QString::number(out.vHigh).size()));
    out.textWidth = textWidth(QString(digits, QLatin1Char('0')));

    const int t = cmn::NumUtil::toInt(out.textWidth / p);
    // The step is 10 below 100 units of text width and whole hundreds from there: 48 gives 10, 250
    // gives 200.
    out.labelStep = std::max(100 * (std::max(10 * (t / 10), 10) / 100), 10);
    out.stepPx = cmn::NumUtil::toInt(p * out.labelStep);
    // Also keeps the divisions by stepPx below from dividing by zero.
    if (out.stepPx == 0)
        return out;
    out.tickStep = std::max(out.labelStep / 10, 1);
    // Crowded labels move up a decade: at half a pixel per unit, step 10 is 5 pixels, so labels go
    // to every 100 units (50 pixels) and ticks to every 10.
    if (out.stepPx <= 20) {
        out.tickStep *= 10;
        out.labelStep *= 10;
        out.stepPx *= 10;
    }
    // Starting on a multiple of tickStep makes the walk hit every label value exactly. Division
    // cuts towards zero: with step 10, 57 starts at 50 and -57 at -50.
    const int start = (out.vLow / out.tickStep) * out.tickStep;
    const int end = (out.vHigh / out.tickStep) * out.tickStep;
    // Rounded up: text 45 wide on steps of 30 pixels labels every second step.
    out.labelEvery = out.textWidth / out.stepPx + (out.textWidth % out.stepPx != 0 ? 1 : 0);
    const int spacing = out.labelStep * std::max(out.labelEvery, 1);

    const int thick = in.thickness;
    const int ascent = in.ascent - 3;
    for (int v = start; v <= end; v += out.tickStep) {
        if (v < 0 && !in.minusScale)
            continue;
        const bool major = v % out.labelStep == 0;
        const double q = in.length - v * d / k - in.origin - 1.0;
        const double from = major ? thick - thick / 2 : thick - thick / 4;
        if (in.horizontal)
            out.ticks.append({v, major, QLineF(q, from, q, thick - 1)});
        else
            out.ticks.append({v, major, QLineF(from, q, thick - 1, q)});

        if (!major || v % spacing != 0)
            continue;
        const int shown = in.inch ? v / 10 : v;
        const QString text = QString::number(in.absValue ? std::abs(shown) : shown);
        const int w = textWidth(text);
        const double c = in.length - in.origin - v * d / k - 1.0;
        const int extent = in.extent;
        if (in.horizontal) {
            int x = cmn::NumUtil::toInt(c - w / 2);
            // A label that would be cut off is dropped, except 0, which is pushed inside while its
            // position is still visible. With extent 500, width 8 and c 499, x moves from 495 to
            // 492.
            if (x < 0 || x + w > extent) {
                if (v != 0)
                    continue;
                if (x + w > extent && c < extent)
                    x = x < 0 ? 0 : extent - w;
                else if (x < 0 && c >= -1)
                    x = 0;
                else
                    continue;
            }
            out.labels.append({v, text, w, x, ascent});
        } else {
            int y = cmn::NumUtil::toInt(c + w / 2);
            // The text covers y - w to y, since it reads upwards from y.
            if (y - w < 0 || y > extent) {
                if (v != 0)
                    continue;
                if (y > extent && c <= extent - 1)
                    y = y - w < 0 ? w : extent;
                else if (y - w < 0 && c >= -1)
                    y = w;
                else
                    continue;
            }
            out.labels.append({v, text, w, ascent, y});
        }
    }
    return out;
}

} // namespace rip
