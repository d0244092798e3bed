/*
 * Draws and wipes the dashed preview of a dragged curve by exclusive-or, where a second identical
 * drawing cancels the first. The last curve and active point are kept per ink; a redraw draws
 * these again, draws the new ones and then stores them. Wiping works only if the colour, offset
 * and output step are still those of the first drawing.
 */
#include "rip/editor/color/adjust/CurveMotionPainter.h"

#include "rip/editor/color/adjust/AbCurveViewerPainter.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/viewer/StrategicViewer.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPen>

namespace rip {

namespace {

// One figure of the preview, rendered for the viewer's exclusive-or drawing.
class PreviewFigure final : public AbStrategicViewerPainter {
public:
    PreviewFigure(const AbPropCurve::Curve& curve, const std::optional<QPoint>& active, const QColor& pen,
                  const QPoint& offset, int d)
        : i_curve(curve), i_active(active), i_pen(pen), i_offset(offset), i_d(d)
    {
    }

    void paint(StrategicViewer*, QPainter& g) override
    {
        QPen pen(i_pen, 2.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(5.0);
        pen.setDashPattern({5.0, 5.0}); // 10 pixels on and off at width 2
        g.setPen(pen);
        AbCurveViewerPainter::drawCurve(g, i_offset, i_d, i_curve);
        g.setPen(QPen(i_pen, 1.0));
        // The curve's size tells toPixel the number of input values; without an active point only
        // the line is drawn.
        if (i_active)
            AbCurveViewerPainter::drawMark(
                g, AbCurveViewerPainter::toPixel(i_offset, static_cast<int>(i_curve.size()), i_d, i_active->x(), i_active->y()),
                true);
    }

private:
    AbPropCurve::Curve i_curve;
    std::optional<QPoint> i_active;
    QColor i_pen;
    QPoint i_offset;
    int i_d;
};

} // namespace

CurveMotionPainter::CurveMotionPainter(StrategicViewer* viewer, const QPoint& offset)
    : i_oViewer(viewer), i_ptOffset(offset)
{
}

QColor CurveMotionPainter::penColor(const QColor& color)
{
    // Darkening would leave black as black, so it becomes white. Other channels are cut to whole
    // numbers: 255 gives 178.
    if (color.rgb() == QColor(Qt::black).rgb())
        return QColor(Qt::white);
    return QColor(static_cast<int>(color.red() * 0.7), static_cast<int>(color.green() * 0.7),
                  static_cast<int>(color.blue() * 0.7));
}

void CurveMotionPainter::redrawCurve(const std::optional<AbPropCurve::Curve>& curve,
                                     const std::optional<QPoint>& active, qint32 ink)
{
    // The overload and setPreCurve take this lock again, so it has to be recursive. Holding it
    // throughout keeps another thread's redraw from slipping in between drawing and storing.
    QMutexLocker guard(&i_lock);
    std::optional<AbPropCurve::Curve> previous;
    std::optional<QPoint> prevActive;
    if (i_preCrv_m.contains(ink))
        previous = i_preCrv_m.value(ink);
    if (i_preCtrl_m.contains(ink))
        prevActive = i_preCtrl_m.value(ink);
    redrawCurve(previous, curve, prevActive, active, ColorLiteral::getInkColor(ink));
    setPreCurve(curve, active, ink);
}

void CurveMotionPainter::redrawCurve(const std::optional<AbPropCurve::Curve>& previous,
                                     const std::optional<AbPropCurve::Curve>& current,
                                     const std::optional<QPoint>& prevActive, const std::optional<QPoint>& active,
                                     const QColor& color)
{
    QMutexLocker guard(&i_lock);
    const QColor pen = penColor(color);
    _drawCurve(previous, prevActive, pen);
    _drawCurve(current, active, pen);
}

void CurveMotionPainter::_drawCurve(const std::optional<AbPropCurve::Curve>& curve,
                                    const std::optional<QPoint>& active, const QColor& pen)
{
    // An absent curve also suppresses its mark, so the first preview of an ink wipes nothing.
    if (!curve || i_oViewer == nullptr || !i_oViewer->isVisible())
        return;
    PreviewFigure figure(*curve, active, pen, i_ptOffset, i_valOutputDot);
    // The figure lives on the stack, so the viewer must not keep it after this call.
    i_oViewer->paintPainter(&figure, ALTERNATION);
}

void CurveMotionPainter::clearPreCurve()
{
    // Only the memory is dropped and nothing is wiped, which suits a viewer that gets repainted.
    QMutexLocker guard(&i_lock);
    i_preCrv_m.clear();
    i_preCtrl_m.clear();
}

void CurveMotionPainter::setPreCurve(const std::optional<AbPropCurve::Curve>& curve,
                                     const std::optional<QPoint>& active, qint32 ink)
{
    QMutexLocker guard(&i_lock);
    // An absent value removes the old entry; otherwise the next redraw would draw a stale preview
    // instead of wiping one.
    if (curve)
        i_preCrv_m.insert(ink, *curve);
    else
        i_preCrv_m.remove(ink);
    if (active)
        i_preCtrl_m.insert(ink, *active);
    else
        i_preCtrl_m.remove(ink);
}

} // namespace rip
