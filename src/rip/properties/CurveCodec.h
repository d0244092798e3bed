#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

#include <optional>

namespace rip {

class AbTextProperty;

// The text forms of tone curves in the curve sets, which the RIP engine reads from the saved
// files. Every curve is kept under three keys:
//
//   curve                 its entries as decimal integers joined by "," (0,1,2,...,255)
//   control points        x ":" y pairs joined by ",", ascending x (0:0,128:140,255:255)
//   interpolation kind    0 none, 1 straight lines, 2 spline
//
// A missing key or the empty text is "no curve" / "no points". A curve must have exactly the
// set's number of input entries (256), each within the set's output range (0 to 255 or 0 to
// 65535): one of another length, with a part that is not a number or one outside the range,
// reads as none (reported to the program-wide handler), and such a text in a loaded file makes
// the set unreadable (checkCurves). A control point without ":" is malformed data and
// throws std::invalid_argument; a point whose numbers do not parse makes the whole map none.
class CurveCodec final {
public:
    CurveCodec() = delete;

    using Curve = QList<qint32>;
    using Controls = QMap<qint32, QPoint>;

    static constexpr qint32 SUPP_NONE = 0;
    static constexpr qint32 SUPP_LINE = 1;
    static constexpr qint32 SUPP_SPLINE = 2;

    static std::optional<Curve> getCurve(const AbTextProperty& set, const QString& key, int entries, int outMax);
    // A missing curve stores the empty text.
    static void setCurve(AbTextProperty& set, const QString& key, const std::optional<Curve>& curve);
    static std::optional<Controls> getControls(const AbTextProperty& set, const QString& key);
    // The points in the map's order; a missing map stores the empty text.
    static void setControls(AbTextProperty& set, const QString& key, const std::optional<Controls>& controls);
    // Adds or replaces the point of its x; nothing when the key holds no points.
    static void setControl(AbTextProperty& set, const QString& key, const QPoint& point);
    // Removes the point at x and stores the rest; the removed point, or none.
    static std::optional<QPoint> deleteControl(AbTextProperty& set, const QString& key, qint32 x);
    // The stored kind; 0 when missing or not a number.
    static qint32 getInterpolationType(const AbTextProperty& set, const QString& key);
    static void setInterpolationType(AbTextProperty& set, const QString& key, qint32 kind);
    // The curve, its two end points as control points (or the empty text without a curve) and
    // straight-line interpolation.
    static void setInitialCurve(AbTextProperty& set, const QString& curveKey, const QString& ctrlKey,
                                const QString& suppKey, const std::optional<Curve>& curve);

    // Whether a key holds a curve (its word ends in "Curve": LimitCurve_0004, r_KCurve).
    static bool isCurveKey(const QString& key);
    // The first curve key whose text is neither empty nor a curve of exactly entries numbers
    // from 0 to outMax; a null text when every curve is sound.
    static QString checkCurves(const AbTextProperty& set, int entries, int outMax);
};

} // namespace rip
