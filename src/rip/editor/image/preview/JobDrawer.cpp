#include "rip/editor/image/preview/JobDrawer.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobAffine.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>
#include <QPainterPath>

namespace rip {

namespace {

// Qt's dashes count in pen widths.
QPen dashed(const QColor& color, double width, double dash, double offset)
{
    QPen pen(color, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(5.0);
    pen.setDashPattern({dash / width, dash / width});
    pen.setDashOffset(offset / width);
    return pen;
}

QPainterPath outside(const QRectF& outer, const QRectF& inner)
{
    QPainterPath o;
    o.addRect(outer);
    QPainterPath i;
    i.addRect(inner);
    return o.subtracted(i);
}

} // namespace

JobDrawer::JobDrawer(std::shared_ptr<EditJobStructure> job)
    : i_strctEditJob(std::move(job))
{
    if (i_strctEditJob->getEditParam()->getReverse().value_or(false))
        i_imgJob_a = i_strctEditJob->getNegativeImages();
    else
        i_imgJob_a = i_strctEditJob->getJobImages();
}

void JobDrawer::setPaintMode(QPainter& g)
{
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void JobDrawer::setXorWhite(QPainter& g)
{
    // d ^ s ^ white: on white the colours come out true.
    g.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

void JobDrawer::setXorBackground(QPainter& g, StrategicViewer* viewer, const QColor& color)
{
    const QRgb background = viewer->palette().color(QPalette::Window).rgb();
    g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    g.setPen(QColor::fromRgb((color.rgb() ^ background) | 0xFF000000u));
}

QPen JobDrawer::dashedPen(const QColor& color)
{
    return dashed(color, 2.0, 10.0, 0.0);
}

JobDrawer::Partial JobDrawer::partialOf(const QSize& p, const cmn::DimDouble& s, int rotate, bool mirror,
                                        const cmn::RectDouble& r)
{
    Partial partial;
    const bool upright = rotate == 0 || rotate == 180;
    const bool turned = rotate == 90 || rotate == 270;
    if (!upright && !turned)
        return partial;
    const double sw = upright ? s.getWidth() : s.getHeight();
    const double sh = upright ? s.getHeight() : s.getWidth();
    if (sw <= 0.0 || sh <= 0.0 || p.isEmpty())
        return partial;
    const double kx = p.width() * 25.4 / sw;
    const double ky = p.height() * 25.4 / sh;
    const auto px = [kx](double v) { return cmn::NumUtil::roundInt(kx * v / 25.4); };
    const auto py = [ky](double v) { return cmn::NumUtil::roundInt(ky * v / 25.4); };
    const double x = r.getX();
    const double y = r.getY();
    const double w = r.getWidth();
    const double h = r.getHeight();
    const double W = s.getWidth();
    const double H = s.getHeight();
    partial.destination = upright ? QSize(px(w), py(h)) : QSize(px(h), py(w));
    int sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0;
    switch (rotate) {
    case 0:
        sx1 = mirror ? px(x) : px(W - x - w);
        sx2 = mirror ? px(x + w) : px(W - x);
        sy1 = py(H - y - h);
        sy2 = py(H - y);
        break;
    case 90:
        sx1 = mirror ? px(H - y - h) : px(y);
        sx2 = mirror ? px(H - y) : px(y + h);
        sy1 = py(W - x - w);
        sy2 = py(W - x);
        break;
    case 180:
        sx1 = mirror ? px(W - x - w) : px(x);
        sx2 = mirror ? px(W - x) : px(x + w);
        sy1 = py(y);
        sy2 = py(y + h);
        break;
    default: // 270
        sx1 = mirror ? px(y) : px(H - y - h);
        sx2 = mirror ? px(y + h) : px(H - y);
        sy1 = py(x);
        sy2 = py(x + w);
        break;
    }
    partial.source = QRect(QPoint(sx1, sy1), QPoint(sx2 - 1, sy2 - 1));
    return partial;
}

void JobDrawer::drawJob(StrategicViewer*, QPainter& g, int page)
{
    if (page < 1 || page > getImageCount())
        return;
    g.drawImage(QPointF(0.0, 0.0), i_imgJob_a->at(page - 1));
}

void JobDrawer::drawPartial(StrategicViewer* viewer, QPainter& g, int page, const std::optional<cmn::RectDouble>& rect)
{
    if (page < 1 || page > getImageCount())
        return;
    if (!rect) {
        drawJob(viewer, g, page);
        return;
    }
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    const int rotate = AbJobAffine::addRotation(edit.getRotate().value_or(0), i_iAddRotate);
    cmn::DimDouble s;
    if (const XmlEdit::DimRef scale = edit.getScale())
        s = *scale;
    if (i_iAddRotate && (*i_iAddRotate == 90 || *i_iAddRotate == 270))
        s.exchange();
    const Partial partial =
        partialOf(AbJobAffine::previewSize(*i_strctEditJob), s, rotate, edit.getMirror().value_or(false), *rect);
    if (partial.destination.isEmpty() || partial.source.isEmpty())
        return;
    g.drawImage(QRect(QPoint(0, 0), partial.destination), i_imgJob_a->at(page - 1), partial.source);
}

void JobDrawer::drawCutline(StrategicViewer*, QPainter& g, const std::optional<QRectF>& rect)
{
    if (!rect)
        return;
    g.setPen(dashed(COLOR_CUTLINE, 1.0, 10.0, 10.0));
    g.setBrush(Qt::NoBrush);
    g.drawRect(*rect);
    g.setPen(QPen(COLOR_CUTLINE, 1.0));
}

void JobDrawer::drawOverlapLine(StrategicViewer*, QPainter& g, const std::optional<QLineF>& line)
{
    if (!line)
        return;
    QPen pen = dashed(COLOR_OVERLAPLINE, 1.0, 2.0, 0.0);
    pen.setMiterLimit(1.0);
    g.setPen(pen);
    g.drawLine(*line);
    g.setPen(QPen(COLOR_OVERLAPLINE, 1.0));
}

void JobDrawer::drawEdge(StrategicViewer*, QPainter& g, const std::optional<QRectF>& edge,
                         const std::optional<QRectF>& image)
{
    if (!edge || !image)
        return;
    static const QImage texture = ResourceLoader::getInstance().getImage(QString::fromLatin1(ResourceLiteral::IMG_EDGE_IMAGE));
    QBrush brush = texture.isNull() ? QBrush(COLOR_AREA_EXTEND) : QBrush(texture);
    g.setBrush(brush);
    g.setPen(Qt::NoPen);
    g.drawPath(outside(*edge, *image));
}

void JobDrawer::drawExtend(StrategicViewer*, QPainter& g, const std::optional<QRectF>& outer,
                           const std::optional<QRectF>& inner)
{
    if (!outer || !inner)
        return;
    g.setBrush(COLOR_AREA_EXTEND);
    g.setPen(Qt::NoPen);
    g.drawPath(outside(*outer, *inner));
}

void JobDrawer::drawSimplicity(StrategicViewer*, QPainter& g, const QRectF& rect)
{
    g.fillRect(rect, COLOR_SIMPLE);
    setPaintMode(g);
    g.setPen(COLOR_SIMPLE_BORDER);
    g.setBrush(Qt::NoBrush);
    g.drawRect(rect);
    setXorWhite(g);
}

} // namespace rip
