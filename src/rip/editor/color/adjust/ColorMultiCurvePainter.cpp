/*
 * Draws the two limit curves of one ink over each other, the solid one first and the dashed one
 * second. Both are fetched from the panel on each paint, and a curve that is not there is skipped
 * without affecting the other.
 */
#include "rip/editor/color/adjust/ColorMultiCurvePainter.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/color/adjust/AbCurveViewerPainter.h"
#include "rip/editor/color/adjust/IfMultiCurveData.h"
#include "rip/properties/AbPropCurve.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace rip {

ColorMultiCurvePainter::ColorMultiCurvePainter(const IfMultiCurveData* panel, qint32 ink, const QColor& line,
                                               const QPoint& offset)
    : i_mdtPanel(panel), i_cdInk(ink), i_colLine(line), i_ptOffset(offset)
{
}

std::optional<QList<qint32>> ColorMultiCurvePainter::_getCurve(int dim) const
{
    return i_mdtPanel ? i_mdtPanel->getCurveData(i_cdInk, dim) : std::nullopt;
}

void ColorMultiCurvePainter::paint(StrategicViewer*, QPainter& g)
{
    _drawLine_1_2(g);
    _drawLine_3_4(g);
}

void ColorMultiCurvePainter::_drawLine_1_2(QPainter& g)
{
    const std::optional<QList<qint32>> curve = _getCurve(AbPropCurve::DIM_1_2);
    if (!curve)
        return;
    g.setPen(QPen(i_colLine, 1.0));
    AbCurveViewerPainter::drawCurve(g, i_ptOffset, i_valOutputDot, *curve);
}

void ColorMultiCurvePainter::_drawLine_3_4(QPainter& g)
{
    const std::optional<QList<qint32>> curve = _getCurve(AbPropCurve::DIM_3_4);
    if (!curve)
        return;
    // A curve was returned, so i_mdtPanel is not null here.
    const double p = i_mdtPanel->getPrimaryPercent(i_cdInk);
    const int n = static_cast<int>(curve->size());
    QPolygon line;
    for (int i = 0; i < n; ++i) {
        // With p = 50, a stored 200 and 2 output units per row, this gives 50 * 200 / 100 / 2 = 50
        // rows above the base line. Rows grow downward, hence the subtraction from n.
        const double scaled = p * curve->at(i) / 100.0 / i_valOutputDot;
        line << QPoint(i_ptOffset.x() + i, i_ptOffset.y() + n - cmn::NumUtil::toInt(scaled));
    }
    QPen pen(i_colLine, 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(5.0);
    pen.setDashPattern({5.0, 5.0});
    g.setPen(pen);
    g.drawPolyline(line);
    // Leaves a solid pen behind, so the dashes do not carry over to whatever is drawn next.
    g.setPen(QPen(i_colLine, 1.0));
}

} // namespace rip
