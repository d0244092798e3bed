/*
 * Draws a tone curve from the data its subclasses supply, as a dashed line alone or as a solid
 * line with control point marks. Lines and marks share one pixel mapping, so a mark sits on its
 * curve as long as both use the same entry count and output step. A missing curve draws nothing,
 * and missing controls leave the line bare.
 */
#include "rip/editor/color/adjust/AbCurveViewerPainter.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace rip {

AbCurveViewerPainter::AbCurveViewerPainter(const QColor& line, bool dotted, const QPoint& offset)
    : i_colLine(line), i_ptOffset(offset), i_bDotLine(dotted)
{
}

void AbCurveViewerPainter::paint(StrategicViewer*, QPainter& g)
{
    if (i_bDotLine)
        _drawDotLine(g);
    else
        _drawLine(g);
}

QPoint AbCurveViewerPainter::toPixel(const QPoint& offset, int entries, int d, int i, qint32 v)
{
    // With 256 entries, offset y 1 and d 1, value 0 gives y 257 and value 255 gives y 2.
    return QPoint(offset.x() + i, offset.y() + entries - v / (d < 1 ? 1 : d));
}

void AbCurveViewerPainter::drawCurve(QPainter& g, const QPoint& offset, int d, const AbPropCurve::Curve& curve)
{
    QPolygon line;
    line.reserve(curve.size());
    for (int i = 0; i < curve.size(); ++i)
        line << toPixel(offset, static_cast<int>(curve.size()), d, i, curve.at(i));
    // A polyline needs two points, so a single entry is drawn as a dot.
    if (line.size() == 1)
        g.drawPoint(line.first());
    else
        g.drawPolyline(line);
}

void AbCurveViewerPainter::drawMark(QPainter& g, const QPoint& pixel, bool filled)
{
    const QRect mark(pixel.x() - DOT_CTRL, pixel.y() - DOT_CTRL, 2 * DOT_CTRL, 2 * DOT_CTRL);
    if (filled)
        g.fillRect(mark, g.pen().color());
    else {
        g.setBrush(Qt::NoBrush);
        g.drawRect(mark);
    }
}

void AbCurveViewerPainter::_drawDotLine(QPainter& g)
{
    const std::optional<AbPropCurve::Curve> curve = _getCurve();
    if (!curve)
        return;
    // Dash lengths count in pen widths, here 5 pixels on and 5 off.
    QPen pen(i_colLine, 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(5.0);
    pen.setDashPattern({5.0, 5.0});
    pen.setDashOffset(0);
    g.setPen(pen);
    drawCurve(g, i_ptOffset, i_valOutputDot, *curve);
    g.setPen(QPen(i_colLine, 1.0));
}

void AbCurveViewerPainter::_drawLine(QPainter& g)
{
    const std::optional<AbPropCurve::Curve> curve = _getCurve();
    if (!curve)
        return;
    g.setPen(QPen(i_colLine, 1.0));
    drawCurve(g, i_ptOffset, i_valOutputDot, *curve);
    const std::optional<AbPropCurve::Controls> controls = getControls();
    if (!controls)
        return;
    const int n = static_cast<int>(curve->size());
    // The filled square is one pixel short at right and bottom; the outlines drawn afterwards
    // complete it.
    if (const std::optional<QPoint> active = _getActiveControl())
        drawMark(g, toPixel(i_ptOffset, n, i_valOutputDot, active->x(), active->y()), true);
    for (const QPoint& p : *controls)
        drawMark(g, toPixel(i_ptOffset, n, i_valOutputDot, p.x(), p.y()), false);
}

} // namespace rip
