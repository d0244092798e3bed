/*
 * Edits the tone curves of several inks at once and keeps one undo point. The caller hands over a
 * set with setTarget, describes its inks with setInks and picks some with setTargets; pointer and
 * key edits then work on those. An edit rewrites an ink's control points first, then _recompute
 * derives the full curve from them with the chosen algorithm. Viewer rows become output values by
 * multiplying with i_valOutputDot. i_propPreAdj is a clone taken by setTarget and commit, and undo
 * copies back from it.
 */
#include "rip/editor/color/adjust/CurveEditCore.h"

#include "rip/editor/color/adjust/InterpolationSpline.h"
#include "rip/editor/color/adjust/InterpolationStraight.h"

#include <QMutexLocker>

#include <algorithm>

namespace rip {

CurveEditCore::CurveEditCore() : i_itpAlg(std::make_unique<InterpolationStraight>()), i_iSupp(AbPropCurve::SUPP_LINE) {}

CurveEditCore::~CurveEditCore() = default;

// Starts over with a new set, or with none when set is null. Inks, targets and active points
// belonged to the old one and are dropped, so setInks has to follow.
void CurveEditCore::setTarget(std::unique_ptr<CurveSetAccess> set)
{
    QMutexLocker guard(&i_lock);
    i_propAdj = std::move(set);
    i_propPreAdj = i_propAdj ? i_propAdj->clone() : nullptr;
    i_valOutputDot = 1;
    // Output units per viewer row, at least 1: an output maximum of 1020 with 256 elements gives
    // 1020 / 255 = 4. A single element would make the divisor 0.
    if (i_propAdj && i_propAdj->getOutputElements() > 1)
        i_valOutputDot = std::max(1, i_propAdj->getOutputMax() / (i_propAdj->getOutputElements() - 1));
    i_ink_m.clear();
    i_cdTarget_l.clear();
    i_ptActive_m.clear();
    i_cdInkMouse_l.clear();
    i_ptShown.reset();
    chooseInterpolation(AbPropCurve::SUPP_LINE);
}

void CurveEditCore::setInks(const QMap<qint32, Ink>& inks)
{
    QMutexLocker guard(&i_lock);
    i_ink_m = inks;
    i_cdTarget_l.clear();
    i_ptActive_m.clear();
    i_cdInkMouse_l.clear();
}

// When two inks share a name the lower key wins; a name that matches no ink is passed over.
void CurveEditCore::selectInkNames(const QStringList& names)
{
    QList<qint32> targets;
    for (const QString& name : names)
        for (auto it = i_ink_m.cbegin(); it != i_ink_m.cend(); ++it)
            if (it->name == name) {
                if (!targets.contains(it.key()))
                    targets << it.key();
                break;
            }
    setTargets(targets);
}

// Keeps the given order, which decides the first target for getFirstTargetType. Unknown and
// repeated inks are dropped.
void CurveEditCore::setTargets(const QList<qint32>& inks)
{
    QMutexLocker guard(&i_lock);
    i_cdTarget_l.clear();
    for (qint32 ink : inks)
        if (i_ink_m.contains(ink) && !i_cdTarget_l.contains(ink))
            i_cdTarget_l << ink;
    i_ptActive_m.clear();
    i_ptShown.reset();
}

qint32 CurveEditCore::getFirstTargetType() const
{
    if (!i_propAdj || i_cdTarget_l.isEmpty())
        return 0;
    return i_propAdj->getInterpolationType(i_ink_m.value(i_cdTarget_l.first()).suppKey);
}

void CurveEditCore::applyTypeToTargets(qint32 kind)
{
    if (kind == AbPropCurve::SUPP_LINE || kind == AbPropCurve::SUPP_SPLINE)
        chooseInterpolation(kind);
    transformTargets();
    if (!i_propAdj)
        return;
    for (qint32 ink : i_cdTarget_l)
        i_propAdj->setInterpolationType(i_ink_m.value(ink).suppKey, kind);
}

// Changes the algorithm and i_iSupp together so that they agree; an unknown kind changes neither.
// The curves stay as they are until transformTargets runs.
void CurveEditCore::chooseInterpolation(qint32 kind)
{
    if (kind == AbPropCurve::SUPP_SPLINE) {
        i_itpAlg = std::make_unique<InterpolationSpline>();
        i_iSupp = kind;
    } else if (kind == AbPropCurve::SUPP_LINE) {
        i_itpAlg = std::make_unique<InterpolationStraight>();
        i_iSupp = kind;
    }
}

void CurveEditCore::setInterpolation(qint32 kind)
{
    if (!i_propAdj)
        return;
    for (qint32 ink : i_cdTarget_l)
        i_propAdj->setInterpolationType(i_ink_m.value(ink).suppKey, kind);
    chooseInterpolation(kind);
    transformTargets();
}

void CurveEditCore::transformTargets()
{
    if (!i_propAdj)
        return;
    for (qint32 ink : i_cdTarget_l)
        _recompute(ink);
}

bool CurveEditCore::_isEnd(qint32 x) const
{
    return x == 0 || (i_propAdj && x == i_propAdj->getInputMax());
}

// The points at 0 and at the input maximum move up and down only, which keeps the curve anchored
// at both ends. With a maximum of 255, moving to 240 gives 255 for old x 255, but 240 for old x
// 100.
qint32 CurveEditCore::ckPreCtrlPtX(qint32 newX, qint32 oldX) const
{
    if (oldX == 0)
        return 0;
    if (i_propAdj && oldX == i_propAdj->getInputMax())
        return oldX;
    return newX;
}

// Requires i_propAdj. When the points give no curve, the stored one stays and the caller gets
// none; press, add and updateActive then do not make the new point active.
std::optional<CurveEditCore::Curve> CurveEditCore::_recompute(qint32 ink)
{
    const Ink keys = i_ink_m.value(ink);
    const std::optional<Curve> curve =
        i_itpAlg->calcCurve(i_propAdj->getControls(keys.ctrlKey), i_propAdj->getInputMax(), i_propAdj->getOutputMax());
    if (curve)
        i_propAdj->setCurve(keys.curveKey, curve);
    return curve;
}

// The lower bound counts in either mode, the upper one only when closed: with points at 0, 150 and
// 255, going from 100 to 150 finds one when closed and none when open. The moving point must be
// taken out of c beforehand, or it could be found itself.
bool CurveEditCore::_anyBetween(const Controls& c, qint32 from, qint32 to, bool closed)
{
    const qint32 lo = std::min(from, to);
    const qint32 hi = std::max(from, to);
    for (auto it = c.lowerBound(lo); it != c.cend(); ++it) {
        if (closed ? it.key() > hi : it.key() >= hi)
            break;
        return true;
    }
    return false;
}

// Grabs a control point near p for each target, or adds one when only the curve is near. The inks
// that were hit go into i_cdInkMouse_l for drag to follow.
void CurveEditCore::press(const QPoint& p)
{
    QMutexLocker guard(&i_lock);
    i_ptActive_m.clear();
    i_cdInkMouse_l.clear();
    i_ptShown.reset();
    if (!i_propAdj)
        return;
    const qint64 d = i_valOutputDot;
    // At row 50, with a span of 3 and 4 units per row, a value has to lie strictly between 188 and
    // 212.
    const qint64 low = (static_cast<qint64>(p.y()) - PT_SPAN) * d;
    const qint64 high = (static_cast<qint64>(p.y()) + PT_SPAN) * d;
    for (qint32 ink : i_cdTarget_l) {
        const Ink keys = i_ink_m.value(ink);
        std::optional<Controls> controls = i_propAdj->getControls(keys.ctrlKey);
        if (!controls)
            continue;
        std::optional<QPoint> candidate;
        for (int k = -PT_SPAN; k <= PT_SPAN; ++k) {
            const auto it = controls->constFind(p.x() + k);
            if (it == controls->cend())
                continue;
            // Copied out, because removing the entry invalidates the iterator.
            const QPoint point = *it;
            if (!(low < point.y() && point.y() < high))
                continue;
            controls->remove(point.x());
            const QPoint moved(ckPreCtrlPtX(p.x(), point.x()), point.y());
            controls->insert(moved.x(), moved);
            if (!i_cdInkMouse_l.contains(ink))
                i_cdInkMouse_l << ink;
            // The scan goes on after a hit. Points moved to the same x replace one another in the
            // map, and the last hit becomes the active one.
            candidate = moved;
        }
        if (!candidate) {
            const std::optional<Curve> curve = i_propAdj->getCurve(keys.curveKey);
            if (!curve || p.x() < 0 || p.x() >= curve->size())
                continue;
            const qint32 v = curve->at(p.x());
            if (!(low < v && v < high))
                continue;
            // The new point takes the pointer's row, not the curve's value, so the curve bends to
            // the pointer.
            candidate = QPoint(p.x(), static_cast<qint32>(p.y() * d));
            controls->insert(candidate->x(), *candidate);
            i_cdInkMouse_l << ink;
        }
        i_propAdj->setControls(keys.ctrlKey, controls);
        // An ink left without an active point here is taken out of i_cdInkMouse_l by the next
        // drag.
        if (_recompute(ink))
            i_ptActive_m.insert(ink, *candidate);
        i_ptShown = candidate;
    }
}

QList<CurveEditCore::Motion> CurveEditCore::drag(const QPoint& p)
{
    QMutexLocker guard(&i_lock);
    QList<Motion> drawn;
    if (!i_propAdj)
        return drawn;
    // A copy, since the loop removes inks from i_cdInkMouse_l.
    const QList<qint32> inks = i_cdInkMouse_l;
    for (qint32 ink : inks) {
        const Ink keys = i_ink_m.value(ink);
        std::optional<Controls> controls = i_propAdj->getControls(keys.ctrlKey);
        if (!controls || !i_ptActive_m.contains(ink)) {
            i_cdInkMouse_l.removeAll(ink);
            continue;
        }
        const qint32 xo = i_ptActive_m.value(ink).x();
        controls->remove(xo);
        // Pulling an inner point past a neighbour deletes it and ends the drag for that ink: with
        // points at 50 and 100, pulling the second to 40 removes it. End points skip the test
        // because their x does not change. The Motion without a point reports the deletion.
        if (!_isEnd(xo) && _anyBetween(*controls, xo, p.x(), false)) {
            i_propAdj->setControls(keys.ctrlKey, controls);
            i_cdInkMouse_l.removeAll(ink);
            i_ptActive_m.remove(ink);
            drawn << Motion{ink, _recompute(ink), std::nullopt};
            continue;
        }
        const QPoint point(ckPreCtrlPtX(p.x(), xo), static_cast<qint32>(static_cast<qint64>(p.y()) * i_valOutputDot));
        controls->insert(point.x(), point);
        i_propAdj->setControls(keys.ctrlKey, controls);
        i_ptActive_m.insert(ink, point);
        drawn << Motion{ink, _recompute(ink), point};
        i_ptShown = point;
    }
    return drawn;
}

void CurveEditCore::release()
{
    QMutexLocker guard(&i_lock);
    i_cdInkMouse_l.clear();
}

void CurveEditCore::move(int dx, int dy)
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj || i_ptActive_m.isEmpty())
        return;
    const QMap<qint32, QPoint> active = i_ptActive_m;
    for (auto it = active.cbegin(); it != active.cend(); ++it) {
        const Ink keys = i_ink_m.value(it.key());
        std::optional<Controls> controls = i_propAdj->getControls(keys.ctrlKey);
        if (!controls)
            continue;
        const qint32 x = it->x();
        controls->remove(x);
        qint32 nx = std::clamp(x + dx, 0, i_propAdj->getInputMax());
        // A neighbour on the way or at the goal blocks the sideways step, while the vertical one
        // still applies: a point at 100 with a neighbour at 101 and dx 1 stays at 100. The closed
        // test keeps the insert below from overwriting that neighbour.
        if (!_isEnd(x) && _anyBetween(*controls, x, nx, true))
            nx = x;
        // Widened to 64 bits so that the product cannot overflow before it is clamped.
        const qint64 ny = std::clamp<qint64>(static_cast<qint64>(it->y()) + static_cast<qint64>(dy) * i_valOutputDot, 0,
                                             i_propAdj->getOutputMax());
        const QPoint point(ckPreCtrlPtX(nx, x), static_cast<qint32>(ny));
        controls->insert(point.x(), point);
        i_propAdj->setControls(keys.ctrlKey, controls);
        i_ptActive_m.insert(it.key(), point);
        _recompute(it.key());
        i_ptShown = point;
    }
}

// With nothing active, the last point of each target is taken; otherwise each active point hands
// over to its left neighbour, and the leftmost stays. changeActiveToRight mirrors this, starting
// from the first point.
void CurveEditCore::changeActiveToLeft()
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj)
        return;
    if (i_ptActive_m.isEmpty()) {
        for (qint32 ink : i_cdTarget_l) {
            const std::optional<Controls> c = i_propAdj->getControls(i_ink_m.value(ink).ctrlKey);
            if (c && !c->isEmpty()) {
                i_ptActive_m.insert(ink, c->last());
                i_ptShown = c->last();
            }
        }
        return;
    }
    const QMap<qint32, QPoint> active = i_ptActive_m;
    for (auto it = active.cbegin(); it != active.cend(); ++it) {
        const std::optional<Controls> c = i_propAdj->getControls(i_ink_m.value(it.key()).ctrlKey);
        if (!c)
            continue;
        // The first key not below x, so the entry before it is the left neighbour. At the
        // beginning of the map there is nothing to step back to.
        auto below = c->lowerBound(it->x());
        if (below == c->cbegin())
            continue;
        --below;
        i_ptActive_m.insert(it.key(), *below);
        i_ptShown = *below;
    }
}

void CurveEditCore::changeActiveToRight()
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj)
        return;
    if (i_ptActive_m.isEmpty()) {
        for (qint32 ink : i_cdTarget_l) {
            const std::optional<Controls> c = i_propAdj->getControls(i_ink_m.value(ink).ctrlKey);
            if (c && !c->isEmpty()) {
                i_ptActive_m.insert(ink, c->first());
                i_ptShown = c->first();
            }
        }
        return;
    }
    const QMap<qint32, QPoint> active = i_ptActive_m;
    for (auto it = active.cbegin(); it != active.cend(); ++it) {
        const std::optional<Controls> c = i_propAdj->getControls(i_ink_m.value(it.key()).ctrlKey);
        if (!c)
            continue;
        const auto above = c->upperBound(it->x());
        if (above == c->cend())
            continue;
        i_ptActive_m.insert(it.key(), *above);
        i_ptShown = *above;
    }
}

void CurveEditCore::deleteActive()
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj)
        return;
    const QMap<qint32, QPoint> active = i_ptActive_m;
    for (auto it = active.cbegin(); it != active.cend(); ++it) {
        const Ink keys = i_ink_m.value(it.key());
        std::optional<Controls> controls = i_propAdj->getControls(keys.ctrlKey);
        // End points are kept, though they lose their active state with the others.
        if (controls && !_isEnd(it->x())) {
            controls->remove(it->x());
            i_propAdj->setControls(keys.ctrlKey, controls);
        }
    }
    for (auto it = active.cbegin(); it != active.cend(); ++it)
        _recompute(it.key());
    // Takes i_lock a second time within this call, so the mutex has to be recursive.
    clearActive();
}

void CurveEditCore::clearActive()
{
    QMutexLocker guard(&i_lock);
    i_ptActive_m.clear();
    i_ptShown.reset();
}

void CurveEditCore::add(qint32 x, qint32 row)
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj)
        return;
    const QPoint point(x, static_cast<qint32>(static_cast<qint64>(row) * i_valOutputDot));
    for (qint32 ink : i_cdTarget_l) {
        const Ink keys = i_ink_m.value(ink);
        std::optional<Controls> controls = i_propAdj->getControls(keys.ctrlKey);
        if (!controls)
            continue;
        // Replaces a point already at this x, since the map holds one per key.
        controls->insert(point.x(), point);
        i_propAdj->setControls(keys.ctrlKey, controls);
        if (_recompute(ink))
            i_ptActive_m.insert(ink, point);
    }
}

// Targets without an active point are passed over. An end point takes the new row but keeps its x.
void CurveEditCore::updateActive(qint32 x, qint32 row)
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj)
        return;
    for (qint32 ink : i_cdTarget_l) {
        if (!i_ptActive_m.contains(ink))
            continue;
        const Ink keys = i_ink_m.value(ink);
        std::optional<Controls> controls = i_propAdj->getControls(keys.ctrlKey);
        if (!controls)
            continue;
        const QPoint old = i_ptActive_m.value(ink);
        controls->remove(old.x());
        const QPoint point(ckPreCtrlPtX(x, old.x()), static_cast<qint32>(static_cast<qint64>(row) * i_valOutputDot));
        controls->insert(point.x(), point);
        i_propAdj->setControls(keys.ctrlKey, controls);
        if (_recompute(ink)) {
            i_ptActive_m.insert(ink, point);
            i_ptShown = point;
        }
    }
}

// All or nothing: the default curves of all targets are collected first, and one that is missing
// or too short returns false before anything is written.
bool CurveEditCore::setDefault()
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj || !i_fnDefault)
        return false;
    const int inMax = i_propAdj->getInputMax();
    QMap<qint32, Curve> curves;
    for (qint32 ink : i_cdTarget_l) {
        const std::optional<Curve> curve = i_fnDefault(ink);
        // The entry at inMax is read below, so an input maximum of 255 needs at least 256 entries.
        if (!curve || curve->size() <= inMax)
            return false;
        curves.insert(ink, *curve);
    }
    for (auto it = curves.cbegin(); it != curves.cend(); ++it) {
        const Ink keys = i_ink_m.value(it.key());
        i_propAdj->setCurve(keys.curveKey, *it);
        // The curve is stored as given and not recomputed, so its shape may differ from what these
        // two points alone would give.
        Controls points;
        points.insert(0, QPoint(0, 0));
        points.insert(inMax, QPoint(inMax, it->at(inMax)));
        i_propAdj->setControls(keys.ctrlKey, points);
    }
    clearActive();
    return true;
}

// Curve and points come back together, so nothing has to be recomputed. Inks outside the targets
// keep their edits.
void CurveEditCore::undo()
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj || !i_propPreAdj)
        return;
    for (qint32 ink : i_cdTarget_l) {
        const Ink keys = i_ink_m.value(ink);
        i_propAdj->setCurve(keys.curveKey, i_propPreAdj->getCurve(keys.curveKey));
        i_propAdj->setControls(keys.ctrlKey, i_propPreAdj->getControls(keys.ctrlKey));
    }
    clearActive();
}

void CurveEditCore::commit()
{
    QMutexLocker guard(&i_lock);
    if (i_propAdj)
        i_propPreAdj = i_propAdj->clone();
}

std::optional<QPoint> CurveEditCore::getActiveCtrl(qint32 ink) const
{
    QMutexLocker guard(&i_lock);
    const auto it = i_ptActive_m.constFind(ink);
    if (it == i_ptActive_m.cend())
        return std::nullopt;
    return *it;
}

std::optional<CurveEditCore::Controls> CurveEditCore::getControls(qint32 ink) const
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj || !_isTarget(ink))
        return std::nullopt;
    return i_propAdj->getControls(i_ink_m.value(ink).ctrlKey);
}

// Inks outside the targets are given only while i_bDspAllCurv is on. The undo point's curve also
// needs i_bDspPrevCurv.
std::optional<CurveEditCore::Curve> CurveEditCore::getCurveData(qint32 ink, bool previous) const
{
    QMutexLocker guard(&i_lock);
    if (!i_propAdj || !i_ink_m.contains(ink))
        return std::nullopt;
    if (!i_bDspAllCurv && !_isTarget(ink))
        return std::nullopt;
    const QString key = i_ink_m.value(ink).curveKey;
    if (previous)
        return i_bDspPrevCurv && i_propPreAdj ? i_propPreAdj->getCurve(key) : std::nullopt;
    return i_propAdj->getCurve(key);
}

} // namespace rip
