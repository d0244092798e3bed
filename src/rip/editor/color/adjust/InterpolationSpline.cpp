#include "rip/editor/color/adjust/InterpolationSpline.h"

#include <vector>

namespace rip {

std::optional<AbInterpolationAlgorithm::Curve>
InterpolationSpline::calcCurve(const std::optional<Controls>& controls, qint32 inMax,
                               qint32 outMax) const
{
    // Without points or room for entry 0 there is nothing to draw.
    if (!controls || controls->isEmpty() || inMax < 0)
        return std::nullopt;

    // 1-based work arrays as the slope system is written.
    const int n = static_cast<int>(controls->size());
    std::vector<qint32> x(n + 1), y(n + 1), h(n + 1);
    std::vector<double> s(n + 1), r(n + 1), b(n + 1), c(n + 1), d(n + 1), m(n + 1);
    int k = 1;
    for (auto it = controls->cbegin(); it != controls->cend(); ++it, ++k) {
        x[k] = it.key();
        y[k] = it.value().y();
    }

    Curve curve(inMax + 1, 0);
    curve[0] = _truncateInto(static_cast<double>(y[1]), outMax);
    if (n < 2) {
        _withinCurve(curve, outMax);
        return curve;
    }

    for (k = 1; k < n; ++k) {
        h[k] = x[k + 1] - x[k];
        s[k] = static_cast<double>(y[k + 1] - y[k]) / h[k];
    }

    // Slopes at the points: natural ends (no bending at the first and last point), continuous
    // bending at the inner points. The first coefficient of a row is kept as its reciprocal.
    b[1] = 1.0;
    c[1] = 0.5;
    d[1] = s[1] * 1.5;
    for (int i = 2; i < n; ++i) {
        r[i] = 1.0 / h[i];
        b[i] = 2.0 * (h[i - 1] + h[i]);
        c[i] = h[i - 1];
        d[i] = (s[i] * h[i - 1] + s[i - 1] * h[i]) * 3.0;
    }
    r[n] = 1.0;
    b[n] = 2.0;
    c[n] = 0.0;
    d[n] = s[n - 1] * 3.0;

    for (int i = 2; i <= n; ++i) {
        const double e = r[i] * b[i] - c[i - 1];
        c[i] = r[i] * c[i] / e;
        d[i] = (r[i] * d[i] - d[i - 1]) / e;
    }
    m[n] = d[n];
    for (int i = n - 1; i >= 1; --i)
        m[i] = d[i] - m[i + 1] * c[i];

    // Hermite form per segment. Points that span more inputs than the curve holds stop at its
    // end instead of writing past it.
    qsizetype j = 1;
    for (k = 1; k < n && j < curve.size(); ++k) {
        const double g3 = m[k] + m[k + 1] - s[k] - s[k];
        const double g2 = s[k] - g3 - m[k];
        for (qint32 step = 1; step <= h[k] && j < curve.size(); ++step, ++j) {
            const double t = static_cast<double>(step) / h[k];
            const double v = (((t * g3 + g2) * t + m[k]) * t) * h[k] + y[k];
            curve[j] = _truncateInto(v, outMax);
        }
    }
    _withinCurve(curve, outMax);
    return curve;
}

} // namespace rip
