#pragma once

#include "rip/editor/color/adjust/CurveSetAccess.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRecursiveMutex>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace rip {

class AbInterpolationAlgorithm;

// The editing rules of the tone-curve editors, without widgets: the inks of a panel with their
// keys, the target inks, the active control points, pointer presses and drags, key steps, add,
// update, default, undo and the interpolation choice, all written into the set at once.
//
// Coordinates: a point's x is an input value 0..inMax, its y an output value 0..outMax; the
// pointer and the output field speak display rows, y / d with the output step
// d = outMax / (outElm - 1). Both end points (x = 0 and x = inMax) keep their x in every edit
// and cannot be deleted. A recomputed curve is stored only when the interpolation gives one,
// so a set whose points lack an end point keeps its stored curve.
//
// After every operation getShownPoint() is what the two number fields show (none: blank).
// Presses and drags are serialised on the core; the panels call everything on the GUI thread,
// commit may come from the editor's update worker.
class CurveEditCore {
public:
    using Curve = CurveSetAccess::Curve;
    using Controls = CurveSetAccess::Controls;

    // The display name and the three keys of one ink.
    struct Ink {
        QString name;
        QString curveKey;
        QString ctrlKey;
        QString suppKey;
    };
    // What a drag step leaves to be drawn for one ink: its curve and its active point (none:
    // the point was dropped).
    struct Motion {
        qint32 ink;
        std::optional<Curve> curve;
        std::optional<QPoint> active;
    };

    static constexpr int PT_SPAN = 7;

    // The factory curve of an ink (inMax + 1 entries) or none when it cannot be read.
    using DefaultCurve = std::function<std::optional<Curve>(qint32)>;

    CurveEditCore();
    ~CurveEditCore();

    // Takes a set (or none): the undo point becomes a copy of it, d follows its coordinates,
    // the inks, targets, active points and drags are dropped, straight lines are chosen.
    void setTarget(std::unique_ptr<CurveSetAccess> set);
    CurveSetAccess* getSet() const { return i_propAdj.get(); }
    const CurveSetAccess* getSnapshot() const { return i_propPreAdj.get(); }
    void setDefaultCurve(DefaultCurve curve) { i_fnDefault = std::move(curve); }

    // The panel's inks by ascending code; the targets are dropped.
    void setInks(const QMap<qint32, Ink>& inks);
    const QMap<qint32, Ink>& getInks() const { return i_ink_m; }
    // The target inks: per name in the given order, the lowest code of that name (once).
    void selectInkNames(const QStringList& names);
    void setTargets(const QList<qint32>& inks);
    QList<qint32> getTargets() const { return i_cdTarget_l; }
    // The stored kind of the first target ink; 0 without targets.
    qint32 getFirstTargetType() const;
    // Gives every target the kind (1 or 2 also chooses the interpolation) and recomputes them.
    void applyTypeToTargets(qint32 kind);

    int getOutputDot() const { return i_valOutputDot; }
    qint32 getInterpolation() const { return i_iSupp; }
    // Chooses straight lines (1) or the spline (2) without storing anything.
    void chooseInterpolation(qint32 kind);
    // The interpolation buttons: the kind stored for every target ink, which are recomputed.
    void setInterpolation(qint32 kind);
    // Recomputes every target ink from its points.
    void transformTargets();

    // The pointer commands, with p in input value and display row.
    void press(const QPoint& p);
    QList<Motion> drag(const QPoint& p);
    void release();
    bool isDragging() const { return !i_cdInkMouse_l.isEmpty(); }

    // Key steps: dx input values, dy display rows.
    void move(int dx, int dy);
    void changeActiveToLeft();
    void changeActiveToRight();
    void deleteActive();
    void clearActive();

    // The buttons, with the fields' numbers (input value, display row).
    void add(qint32 x, qint32 row);
    void updateActive(qint32 x, qint32 row);
    // False (nothing changed) when a target's factory curve cannot be read.
    bool setDefault();
    void undo();
    // The set was saved: it becomes the undo point.
    void commit();

    // What the painters read.
    bool isDisplayAll() const { return i_bDspAllCurv; }
    void setDisplayAll(bool on) { i_bDspAllCurv = on; }
    bool isDisplayPrevious() const { return i_bDspPrevCurv; }
    void setDisplayPrevious(bool on) { i_bDspPrevCurv = on; }
    std::optional<QPoint> getActiveCtrl(qint32 ink) const;
    std::optional<Controls> getControls(qint32 ink) const;
    std::optional<Curve> getCurveData(qint32 ink, bool previous) const;
    QMap<qint32, QPoint> getActivePoints() const { return i_ptActive_m; }

    std::optional<QPoint> getShownPoint() const { return i_ptShown; }

    // The end-point rule: an end point keeps its x.
    qint32 ckPreCtrlPtX(qint32 newX, qint32 oldX) const;

private:
    bool _isTarget(qint32 ink) const { return i_cdTarget_l.contains(ink); }
    bool _isEnd(qint32 x) const;
    // Recomputes an ink from its points and stores the curve when there is one; the curve.
    std::optional<Curve> _recompute(qint32 ink);
    static bool _anyBetween(const Controls& c, qint32 from, qint32 to, bool closed);

    mutable QRecursiveMutex i_lock;
    std::unique_ptr<CurveSetAccess> i_propAdj;
    std::unique_ptr<CurveSetAccess> i_propPreAdj;
    std::unique_ptr<AbInterpolationAlgorithm> i_itpAlg;
    qint32 i_iSupp;
    DefaultCurve i_fnDefault;
    QMap<qint32, Ink> i_ink_m;
    QList<qint32> i_cdTarget_l;
    QMap<qint32, QPoint> i_ptActive_m;
    QList<qint32> i_cdInkMouse_l;
    int i_valOutputDot = 1;
    bool i_bDspAllCurv = true;
    bool i_bDspPrevCurv = true;
    std::optional<QPoint> i_ptShown;
};

} // namespace rip
