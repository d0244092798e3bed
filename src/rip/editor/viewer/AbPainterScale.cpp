/*
 * Draws a ruler in a viewer from the ticks and labels that RulerLayout computes. The concrete
 * classes only choose direction and unit; layout() turns these, the drawing area and the viewer's
 * size into the input of the computation, and paint() draws the result. The origin and area are
 * held by shared pointers, so an owner can move the ruler by changing its own objects, and nothing
 * is cached between paints.
 */
#include "rip/editor/viewer/AbPainterScale.h"

#include "rip/editor/viewer/FlInchPainterScaleH.h"
#include "rip/editor/viewer/FlInchPainterScaleV.h"
#include "rip/editor/viewer/FlMmPainterScaleH.h"
#include "rip/editor/viewer/FlMmPainterScaleV.h"
#include "rip/editor/viewer/VrInchPainterScaleH.h"
#include "rip/editor/viewer/VrInchPainterScaleV.h"
#include "rip/editor/viewer/VrMmPainterScaleH.h"
#include "rip/editor/viewer/VrMmPainterScaleV.h"
#include "rip/viewer/StrategicViewer.h"

#include <QFontMetrics>
#include <QPainter>

namespace rip {

// Starts with an origin and an empty area of its own, so layout() can read both before
// setDrawArea() is called.
AbPainterScale::AbPainterScale(bool horizontal, bool inch)
    : i_ptDraw(std::make_shared<QPoint>(0, 0))
    , i_dimArea(std::make_shared<cmn::DimDouble>(0.0, 0.0))
    , i_bHorizontal(horizontal)
    , i_bInch(inch)
{
}

void AbPainterScale::setDrawArea(const QPoint& origin, const QSize& size)
{
    *i_ptDraw = origin;
    // Writes into the object held at the moment. If that came from the other setDrawArea(), its
    // other holders see the new size, and likewise the new origin.
    i_dimArea->setWidth(size.width());
    i_dimArea->setHeight(size.height());
}

void AbPainterScale::setDrawArea(const std::shared_ptr<QPoint>& origin, const std::shared_ptr<cmn::DimDouble>& area)
{
    // A null argument keeps the object already held, so neither pointer ever becomes null.
    if (origin)
        i_ptDraw = origin;
    if (area)
        i_dimArea = area;
}

RulerLayout AbPainterScale::layout(const QSize& viewerSize, const cmn::DimDouble& dpi,
                                   const std::function<int(const QString&)>& textWidth, int ascent) const
{
    RulerLayout::Input in;
    in.horizontal = i_bHorizontal;
    in.inch = i_bInch;
    // Inch rulers count in tenths, so that a tick between two whole inches still has an integer
    // value.
    in.unitsPerInch = i_bInch ? 10.0 : 25.4;
    in.length = i_bHorizontal ? i_dimArea->getWidth() : i_dimArea->getHeight();
    in.origin = i_bHorizontal ? i_ptDraw->x() : i_ptDraw->y();
    in.extent = i_bHorizontal ? viewerSize.width() : viewerSize.height();
    in.thickness = i_bHorizontal ? viewerSize.height() : viewerSize.width();
    in.dpi = i_bHorizontal ? dpi.getWidth() : dpi.getHeight();
    in.minusScale = i_bMinusScale;
    in.absValue = i_bAbsValue;
    in.ascent = ascent;
    return RulerLayout::compute(in, textWidth);
}

void AbPainterScale::paint(StrategicViewer* viewer, QPainter& g)
{
    const std::shared_ptr<cmn::DimDouble> dpi = viewer->getDpi();
    if (!dpi)
        return;
    QFont font(QString::fromLatin1(FONT_NAME_SCALE));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(FONT_SCALE_POINT);
    g.setFont(font);
    // Measured for the viewer as paint device, so that the widths used to place the labels match
    // the text drawn there.
    const QFontMetrics metrics(font, viewer);
    const RulerLayout ruler = layout(viewer->size(), *dpi,
                                     [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
                                     metrics.ascent());

    g.setPen(QPen(COLOR_LINE, 1));
    for (const RulerLayout::Tick& tick : ruler.ticks)
        g.drawLine(tick.line);

    g.setPen(COLOR_FONT);
    for (const RulerLayout::Label& label : ruler.labels) {
        if (i_bHorizontal) {
            g.drawText(label.x, label.y, label.text);
        } else {
            // After the move and the quarter turn to the left, text runs up the screen and the
            // second drawText() coordinate counts to the right. A label with x 9 and y 200
            // therefore starts at screen point (9, 200) and reads upwards.
            const QTransform before = g.transform();
            g.translate(0, label.y);
            g.rotate(-90.0);
            g.drawText(0, label.x, label.text);
            // Without this the next label would be moved and turned on top of this one.
            g.setTransform(before);
        }
    }
}

// Replaces both pointers, which deletes the rulers they held before.
void AbPainterScale::createRulers(bool roll, bool inch, std::unique_ptr<AbPainterScale>& vertical,
                                  std::unique_ptr<AbPainterScale>& horizontal)
{
    if (roll && inch) {
        vertical = std::make_unique<VrInchPainterScaleV>();
        horizontal = std::make_unique<VrInchPainterScaleH>();
    } else if (roll) {
        vertical = std::make_unique<VrMmPainterScaleV>();
        horizontal = std::make_unique<VrMmPainterScaleH>();
    } else if (inch) {
        vertical = std::make_unique<FlInchPainterScaleV>();
        horizontal = std::make_unique<FlInchPainterScaleH>();
    } else {
        vertical = std::make_unique<FlMmPainterScaleV>();
        horizontal = std::make_unique<FlMmPainterScaleH>();
    }
    // A new ruler leaves out values below 0 until this is set.
    vertical->setMinusScale(true);
    horizontal->setMinusScale(true);
}

} // namespace rip
