/*
 * Stands in for a stored curve set by keeping everything in hashes, so editing rules can be run
 * without files or widgets. Curves, points and kinds are filed independently under text keys, and
 * the helpers below build matching keys, points and a starting curve. The members are public, so a
 * test can prepare or inspect the state past the interface; doing so leaves the write count alone.
 */
#pragma once

// A curve set in memory for the editing rules: curves, points and kinds by key, and the
// coordinates of a set of 256 input and 256 output elements with the given output maximum.

#include "rip/editor/color/adjust/CurveEditCore.h"

#include <QHash>

namespace curvetest {

class MemoryCurveSet final : public rip::CurveSetAccess {
public:
    explicit MemoryCurveSet(int outMax) : outMax(outMax) {}

    std::optional<Curve> getCurve(const QString& key) const override
    {
        return curves.contains(key) ? std::optional<Curve>(curves.value(key)) : std::nullopt;
    }
    // Clearing a curve stores an empty one, so getCurve then returns a value with no entries and
    // not nullopt. Clearing points differs: it removes the key. Both kinds of call raise the write
    // count here.
    void setCurve(const QString& key, const std::optional<Curve>& curve) override
    {
        ++curveWrites;
        if (curve)
            curves.insert(key, *curve);
        else
            curves.insert(key, Curve());
    }
    std::optional<Controls> getControls(const QString& key) const override
    {
        return controls.contains(key) ? std::optional<Controls>(controls.value(key)) : std::nullopt;
    }
    void setControls(const QString& key, const std::optional<Controls>& c) override
    {
        if (c)
            controls.insert(key, *c);
        else
            controls.remove(key);
    }
    // A key without a stored kind reads as 0, so unset and explicitly 0 look alike.
    qint32 getInterpolationType(const QString& key) const override { return kinds.value(key, 0); }
    void setInterpolationType(const QString& key, qint32 kind) override { kinds.insert(key, kind); }
    int getInputMax() const override { return 255; }
    int getOutputMax() const override { return outMax; }
    int getInputElements() const override { return 256; }
    int getOutputElements() const override { return 256; }
    // Copies the whole state, write count included. The Qt hashes separate on the first write, so
    // later edits of one set do not reach the other.
    std::unique_ptr<rip::CurveSetAccess> clone() const override { return std::make_unique<MemoryCurveSet>(*this); }

    int outMax;
    int curveWrites = 0;
    QHash<QString, Curve> curves;
    QHash<QString, Controls> controls;
    QHash<QString, qint32> kinds;
};

// The three keys differ only in their prefix: code 4 gives Curve_4, Ctrl_4 and Supp_4, without
// leading zeros.
inline rip::CurveEditCore::Ink ink(const QString& name, qint32 code)
{
    const QString n = QString::number(code);
    return {name, QStringLiteral("Curve_") + n, QStringLiteral("Ctrl_") + n, QStringLiteral("Supp_") + n};
}

inline rip::CurveSetAccess::Controls points(std::initializer_list<QPoint> list)
{
    rip::CurveSetAccess::Controls c;
    for (const QPoint& p : list)
        c.insert(p.x(), p);
    return c;
}

// The straight line through (0, 0) and (255, outMax).
inline rip::CurveSetAccess::Curve ramp(int outMax)
{
    rip::CurveSetAccess::Curve c;
    // The product is formed in 64 bits so a large maximum cannot overflow, and the division
    // truncates. With outMax 65535 each step is exactly 257; with 100, input 128 gives 12800 / 255
    // = 50.
    for (int i = 0; i < 256; ++i)
        c << static_cast<qint32>(static_cast<qint64>(i) * outMax / 255);
    return c;
}

} // namespace curvetest
