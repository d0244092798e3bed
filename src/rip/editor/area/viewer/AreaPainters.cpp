/*
 * Paints the layers of the print-area viewer: table, print area, sample job and origin lines.
 * Positions are summed in viewer millimetres, converted to pixels by the viewer and, for
 * rectangles, cut to whole pixels and shifted by one. The preset painters share clipToDot and
 * originToDot, which keeps outline, sample and crosshair aligned. Order matters: the table's
 * exclusive-or fill needs the bare background beneath it, and the white print area would cover a
 * sample or crosshair painted before it. Each paint saves and restores the painter's state, so no
 * pen, clip or mode leaks into the next layer.
 */
#include "rip/editor/area/viewer/AreaPainters.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/properties/AbPropArea.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>

namespace rip {

namespace {

double value(const AbPropArea& area, const char* key)
{
    return area.getDouble(QString::fromLatin1(key));
}

QRectF toQRect(const cmn::RectDouble& r)
{
    return QRectF(r.getX(), r.getY(), r.getWidth(), r.getHeight());
}

// The corner pixel of a converted rectangle as a whole number, as the drawing calls take it.
int whole(double dots)
{
    // The cast cuts toward zero: 10.9 becomes 10 and -0.5 becomes 0.
    return static_cast<int>(dots);
}

} // namespace

void PainterTable::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_infArea)
        return;
    const AbInfArea& t = *i_infArea;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    const cmn::DimDouble size = t.getTableSize();
    const QRectF table =
        toQRect(viewer->convRectToDot(cmn::RectDouble(0, t.getTableBottomRestTotal(), size.getWidth(), size.getHeight())));
    // One pixel is added at the left and top while the far edges stay: x 10 and width 100 become 9
    // and 101, covering pixels 9 to 109.
    const QRect grown(whole(table.x()) - 1, whole(table.y()) - 1, whole(table.width()) + 1, whole(table.height()) + 1);
    // Exclusive-or against the background: the source is table XOR background, so that the
    // background under the table turns into the table colour.
    const QColor back = viewer->palette().color(QPalette::Window);
    // Per channel, a table value of 192 on a background of 240 gives the source 48, and 48 XOR 240
    // is 192 again. This holds only where the pixels still have the palette's window colour; a
    // second fill would bring the background back.
    const QColor source(AbInfArea::COLOR_TABLE.red() ^ back.red(), AbInfArea::COLOR_TABLE.green() ^ back.green(),
                        AbInfArea::COLOR_TABLE.blue() ^ back.blue());
    g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    g.fillRect(grown, source);
    // Back to normal drawing, or the outline would be combined with the table colour too.
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const cmn::DimDouble max = t.getMaxArea();
    const QRectF valid = toQRect(viewer->convRectToDot(cmn::RectDouble(
        t.getTableRightRest(), t.getTableBottomRest() + t.getTableBottomRestTotal(), max.getWidth(), max.getHeight())));
    g.setPen(AbInfArea::COLOR_VALID_AREA);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(whole(valid.x()) - 1, whole(valid.y()) - 1, whole(valid.width()), whole(valid.height())));
    g.restore();
}

// The preset's offsets count from the printable area, so the table rests are added: AREA_X 10 with
// a right rest of 5 lies at 15 mm. AREA_SCAN is the width and AREA_FEED the height.
QRectF AbPainterArea::clipToDot(StrategicViewer* viewer, const AbInfArea& t, const AbPropArea& a)
{
    return toQRect(viewer->convRectToDot(cmn::RectDouble(
        value(a, AbPropArea::AREA_X) + t.getTableRightRest(),
        value(a, AbPropArea::AREA_Y) + t.getTableBottomRest() + t.getTableBottomRestTotal(),
        value(a, AbPropArea::AREA_SCAN), value(a, AbPropArea::AREA_FEED))));
}

// The origin is stored relative to the print area, so moving the area carries it along: AREA_X
// 100, ORG_X 20 and a right rest of 5 give 125 mm.
QPointF AbPainterArea::originToDot(StrategicViewer* viewer, const AbInfArea& t, const AbPropArea& a)
{
    const cmn::PtDouble p = viewer->convPointToDot(cmn::PtDouble(
        value(a, AbPropArea::AREA_X) + value(a, AbPropArea::ORG_X) + t.getTableRightRest(),
        value(a, AbPropArea::AREA_Y) + value(a, AbPropArea::ORG_Y) + t.getTableBottomRest() +
            t.getTableBottomRestTotal()));
    return QPointF(p.getX(), p.getY());
}

void PainterClip::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_propArea || !i_infArea)
        return;
    const QRectF clip = clipToDot(viewer, *i_infArea, *i_propArea);
    const QRect r(whole(clip.x()) - 1, whole(clip.y()) - 1, whole(clip.width()), whole(clip.height()));
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    // Filled before the outline is drawn, since the fill also covers the pixels of the left and
    // top edges.
    g.fillRect(r, Qt::white);
    g.setPen(QColor(255, 0, 0));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
    g.restore();
}

QRect PainterOmit::sampleRect(int ox, int oy, int iw, int ih, int policyScan, int policyFeed)
{
    // Works per axis around the origin line at o - 1. With o = 100 and size 40, policy 0 covers 59
    // to 98 and ends before the line, 1 covers 79 to 118 around it, 2 covers 100 to 139 just after
    // it, and any other value starts on it at 99.
    const auto edge = [](int o, int size, int policy) {
        switch (policy) {
        case 0:
            return o - 1 - size;
        case 1:
            return o - 1 - size / 2;
        case 2:
            return o;
        default:
            return o - 1;
        }
    };
    return QRect(edge(ox, iw, policyScan), edge(oy, ih, policyFeed), iw, ih);
}

void PainterOmit::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_propArea || !i_infArea || !viewer->getDpi())
        return;
    const AbPropArea& a = *i_propArea;
    const QPointF o = originToDot(viewer, *i_infArea, a);
    const cmn::DimDouble& dpi = *viewer->getDpi();
    // Millimetres to dots, cut to whole: 30 mm at 100 dpi gives 118.
    const int iw = static_cast<int>(i_infArea->getOmitWidth() * dpi.getWidth() / 25.4);
    const int ih = static_cast<int>(i_infArea->getOmitHeight() * dpi.getHeight() / 25.4);
    const QRect sample = sampleRect(whole(o.x()), whole(o.y()), iw, ih, a.getInteger(QString::fromLatin1(AbPropArea::PLCY_SCAN)),
                                    a.getInteger(QString::fromLatin1(AbPropArea::PLCY_FEED)));
    const QRectF clip = clipToDot(viewer, *i_infArea, a);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    // Keeps the sample off the red outline: for x 10 and width 100 the outline lies at 9 and 109,
    // the clip covers 10 to 107.
    g.setClipRect(QRect(whole(clip.x()), whole(clip.y()), whole(clip.width()) - 2, whole(clip.height()) - 2));
    // The image is scaled to the sample rectangle, which therefore needs a positive size on both
    // axes.
    if (!i_omitImage.isNull() && iw > 0 && ih > 0)
        g.drawImage(sample, i_omitImage);
    g.setClipping(false);
    g.restore();
}

void PainterOrg::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_propArea || !i_infArea)
        return;
    const QPointF o = originToDot(viewer, *i_infArea, *i_propArea);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QColor(0, 0, 255));
    // The same one-pixel shift as in sampleRect, so the policies place the sample relative to
    // these lines.
    const double x = o.x() - 1;
    const double y = o.y() - 1;
    g.drawLine(QLineF(x, 0, x, viewer->height()));
    g.drawLine(QLineF(0, y, viewer->width(), y));
    g.restore();
}

} // namespace rip
