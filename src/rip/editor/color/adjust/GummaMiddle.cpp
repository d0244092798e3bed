/*
 * Bends the diagonal into a circular arc: the adjustment gives a third point, that point gives the
 * centre, and each output is read off the circle.
 */
#include "rip/editor/color/adjust/GummaMiddle.h"

#include <algorithm>
#include <cmath>

namespace rip {

AbGummaAlgorithm::Curve GummaMiddle::calcCurve(qint32 adj, qint32 size) const
{
    return genArk(adj, size);
}

AbGummaAlgorithm::Curve GummaMiddle::genArk(qint32 adj, qint32 size) const
{
    if (size < 1)
        return {};
    Curve out(size, 0);
    for (qint32 i = 0; i < size; ++i)
        out[i] = i;

    const qint64 mx = size - 1;
    const double ratio = adj / static_cast<double>(size);
    const qint64 d = _toInt((mx / 2.0) * ratio);
    // For adj 40 and size 80, d is 19, which puts the third point near (34.1, 44.9), above the
    // diagonal. With d = 0 it falls on (0, 0), and the check on b - a returns the identity before
    // the division by zero.
    const qint64 e = d < 0 ? -d : d;
    const qint64 den = e * (mx - e) - mx * (mx - e) + mx * mx;
    if (std::abs(static_cast<double>(den)) < EPSILON_0)
        return out;

    double a = 0;
    double b = 0;
    if (d >= 0) {
        a = static_cast<double>(e * mx * (mx - e)) / den;
        b = static_cast<double>(e * mx * mx) / den;
    } else {
        a = static_cast<double>(e * mx * mx) / den;
        b = static_cast<double>(e * mx * (mx - e)) / den;
    }
    if (std::abs(b - a) < EPSILON_0)
        return out;

    // The centre of the circle is (p, q).
    const double q = (a * a - 2.0 * mx * a + b * b) / (2.0 * b - 2.0 * a);
    const double p = (a * a - 2.0 * mx * b + b * b) / (2.0 * a - 2.0 * b);
    // A circle has two outputs per input; the upper root bends above the diagonal, the lower one
    // below.
    const double sign = adj < 0 ? -1.0 : 1.0;
    for (qint32 i = 0; i < size; ++i) {
        const double di = i;
        const double v = sign * std::sqrt(q * q - di * di + di * 2.0 * p) + q;
        out[i] = std::min(_toInt((v * 10.0 + 5.0) / 10.0), static_cast<qint32>(mx));
    }
    out[0] = 0;
    out[mx] = static_cast<qint32>(mx);
    return out;
}

} // namespace rip
