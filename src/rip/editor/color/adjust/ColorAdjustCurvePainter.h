#pragma once

#include "rip/editor/color/adjust/AbCurveViewerPainter.h"

namespace rip {

class IfColorCurveData;

// The curve of one ink of a curve panel: solid, the edited curve with its marks; dotted, the
// undo point's curve.
class ColorAdjustCurvePainter : public AbCurveViewerPainter {
public:
    ColorAdjustCurvePainter(const IfColorCurveData* data, qint32 ink, const QColor& line, bool dotted,
                            const QPoint& offset);

    std::optional<QPoint> _getActiveControl() const override;
    std::optional<AbPropCurve::Curve> _getCurve() const override;
    std::optional<AbPropCurve::Controls> getControls() const override;

    qint32 getInk() const { return i_cdInk; }

private:
    qint32 i_cdInk;
    const IfColorCurveData* i_mdtCurve;
};

} // namespace rip
