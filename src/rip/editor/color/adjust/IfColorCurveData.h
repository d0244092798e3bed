#pragma once

#include "rip/properties/AbPropCurve.h"

#include <QPoint>

#include <optional>

namespace rip {

// What the curve painters read of a curve panel, per ink code.
class IfColorCurveData {
public:
    virtual ~IfColorCurveData() = default;

    // The active control point, or none.
    virtual std::optional<QPoint> getActiveCtrl(qint32 ink) const = 0;
    // The control points, or none (the panel gives them only for the inks being edited).
    virtual std::optional<AbPropCurve::Controls> getControls(qint32 ink) const = 0;
    // The edited curve, or with previous the undo point's curve; none when it is not drawn.
    virtual std::optional<AbPropCurve::Curve> getCurveData(qint32 ink, bool previous) const = 0;
};

} // namespace rip
