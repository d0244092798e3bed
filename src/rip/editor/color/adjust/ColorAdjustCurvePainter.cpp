/*
 * Feeds the base painter with one ink's curve, control points and active point, fetched anew from
 * the panel data at each call. The data is not owned and has to outlive the painter; with a null
 * pointer there is nothing to draw.
 */
#include "rip/editor/color/adjust/ColorAdjustCurvePainter.h"

#include "rip/editor/color/adjust/IfColorCurveData.h"

namespace rip {

ColorAdjustCurvePainter::ColorAdjustCurvePainter(const IfColorCurveData* data, qint32 ink, const QColor& line,
                                                 bool dotted, const QPoint& offset)
    : AbCurveViewerPainter(line, dotted, offset), i_cdInk(ink), i_mdtCurve(data)
{
}

std::optional<QPoint> ColorAdjustCurvePainter::_getActiveControl() const
{
    return i_mdtCurve ? i_mdtCurve->getActiveCtrl(i_cdInk) : std::nullopt;
}

// The dotted flag doubles as the request for the undo point's curve.
std::optional<AbPropCurve::Curve> ColorAdjustCurvePainter::_getCurve() const
{
    return i_mdtCurve ? i_mdtCurve->getCurveData(i_cdInk, i_bDotLine) : std::nullopt;
}

std::optional<AbPropCurve::Controls> ColorAdjustCurvePainter::getControls() const
{
    return i_mdtCurve ? i_mdtCurve->getControls(i_cdInk) : std::nullopt;
}

} // namespace rip
