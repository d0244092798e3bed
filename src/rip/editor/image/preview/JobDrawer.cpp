/*
 * Draws one job's pictures and decorations through a painter whose transform and, for the most
 * part, composition mode the caller has set. Whole pictures and mm rectangles, the latter turned
 * into source pixels by partialOf, both end in _drawImage. When the painter works in XOR with
 * white directly on an RGB32 image, pictures and plain fills are written into its pixels by a row
 * routine suited to the processor; otherwise Qt draws them. _drawImage also keeps each rendered
 * result, so repainting an unchanged picture needs only the row XOR.
 */
#include "rip/editor/image/preview/JobDrawer.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobAffine.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/viewer/StrategicViewer.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rip {

namespace {

// Qt's dashes count in pen widths.
QPen dashed(const QColor& color, double width, double dash, double offset)
{
    QPen pen(color, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(5.0);
    // Lengths come in the pen's own units and are divided by its width: a dash of 10 at width 2
    // becomes 5 on and 5 off.
    pen.setDashPattern({dash / width, dash / width});
    pen.setDashOffset(offset / width);
    return pen;
}

// The raster operation of XOR with white on one row: ~source ^ device, opaque.
void xorWhiteRowPlain(QRgb* to, const QRgb* from, int n, int x)
{
    // Starting at x lets the vector forms hand over their last pixels. A black source inverts the
    // device, a white one leaves it, and a second pass with the same source restores it. The OR
    // keeps the top byte at 255, as RGB32 expects.
    for (; x < n; ++x)
        to[x] = (~from[x] ^ to[x]) | 0xFF000000u;
}

#if defined(__x86_64__)
// SSE2 is part of x86-64, so this form needs no processor check. With n = 10 the loop takes pixels
// 0 to 7 and the plain form 8 and 9.
void xorWhiteRowSse2(QRgb* to, const QRgb* from, int n)
{
    int x = 0;
    // SSE2 has no NOT instruction; XOR with all ones does the same.
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 4 <= n; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i device = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_or_si128(_mm_xor_si128(_mm_xor_si128(source, ones), device), opaque));
    }
    xorWhiteRowPlain(to, from, n, x);
}

// The target attribute enables AVX2 for this function alone, so it may be called only after the
// processor check in xorWhiteRow; elsewhere it would raise an illegal instruction.
__attribute__((target("avx2"))) void xorWhiteRowAvx2(QRgb* to, const QRgb* from, int n)
{
    int x = 0;
    const __m256i ones = _mm256_set1_epi32(-1);
    const __m256i opaque = _mm256_set1_epi32(int(0xFF000000u));
    for (; x + 8 <= n; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i device = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                            _mm256_or_si256(_mm256_xor_si256(_mm256_xor_si256(source, ones), device), opaque));
    }
    xorWhiteRowPlain(to, from, n, x);
}
#endif

using XorRow = void (*)(QRgb*, const QRgb*, int);

// The widest form the processor runs, chosen once.
XorRow xorWhiteRow()
{
#if defined(__x86_64__)
    static const XorRow c_row = __builtin_cpu_supports("avx2") ? &xorWhiteRowAvx2 : &xorWhiteRowSse2;
#else
    // The lambda fixes the start at 0, which gives the plain form the signature of XorRow.
    static const XorRow c_row = [](QRgb* to, const QRgb* from, int n) { xorWhiteRowPlain(to, from, n, 0); };
#endif
    return c_row;
}

// The device's image when the painter draws in XOR with white straight onto RGB32 pixels of
// its own (no clip, no view transform, fully opaque): what it draws there can be written into
// the image as the raster operation leaves it. Null otherwise.
QImage* xorWhiteTarget(QPainter& g)
{
    QPaintDevice* device = g.device();
    // The static_cast is valid only for an image device, so the device type has to be tested
    // first.
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool plain = image->format() == QImage::Format_RGB32 && image->devicePixelRatio() == 1.0
                       && g.compositionMode() == QPainter::RasterOp_NotSourceXorDestination && !g.hasClipping()
                       && !g.viewTransformEnabled() && g.opacity() == 1.0;
    return plain ? image : nullptr;
}

// A rectangle filled in XOR with white, written straight into the device's pixels where the
// painter allows it (false: left to Qt). The pixels are those of Qt's aliased fill, which
// covers the rectangle with its edges rounded to whole pixels.
bool xorWhiteFill(QPainter& g, const QRectF& rect, const QColor& color)
{
    QImage* image = xorWhiteTarget(g);
    // Smoothed edges, translucent colours and rotated or sheared rectangles do not reduce to whole
    // rows of one colour, so they stay with Qt. Translation and scaling keep the rectangle
    // upright.
    if (image == nullptr || g.testRenderHint(QPainter::Antialiasing) || color.alpha() != 255
        || g.worldTransform().type() > QTransform::TxScale)
        return false;
    const QRectF mapped = g.worldTransform().mapRect(rect);
    int x1 = qRound(mapped.left());
    int y1 = qRound(mapped.top());
    int x2 = qRound(mapped.right());
    int y2 = qRound(mapped.bottom());
    // A rectangle of negative width or height passes a plain translation with its edges still
    // reversed.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // The right and bottom edges are exclusive: edges rounded to 2 and 7 cover pixels 2 to 6.
    // Cutting to the image keeps the row writes inside its memory, and a rectangle wholly outside
    // counts as done.
    const QRect covered = QRect(x1, y1, x2 - x1, y2 - y1) & image->rect();
    if (covered.isEmpty())
        return true;
    // One row of the colour serves as the source of every row.
    thread_local QList<QRgb> t_source;
    // The buffer stays with the thread, so repeated fills can reuse its storage.
    t_source.fill(color.rgb(), covered.width());
    const XorRow row = xorWhiteRow();
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        row(reinterpret_cast<QRgb*>(bits + y * stride) + covered.left(), t_source.constData(), covered.width());
    return true;
}

// Only the part of outer not covered by inner remains; whatever of inner sticks out beyond outer
// adds nothing.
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
    // Either list may be null: getImageCount then answers 0, and the page checks of drawJob and
    // drawPartial let nothing through.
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
    // On the background the XOR yields the wanted colour, and drawing the same again restores the
    // background. Black over a white background needs a white pen. Brushes are not converted, so
    // filled shapes need their own colour.
    g.setPen(QColor::fromRgb((color.rgb() ^ background) | 0xFF000000u));
}

QPen JobDrawer::dashedPen(const QColor& color)
{
    return dashed(color, 2.0, 10.0, 0.0);
}

// Works along the unturned picture's axes: sw and sh are the job's mm along its width and height,
// and px and py turn mm into its pixels. As rect counts from the right and bottom edges, upright
// columns start at W - x - w. For 400 x 200 pixels, a 100 x 50 mm job and rect x = 10, y = 0, w =
// 40, h = 50 at 0 degrees, the source is columns 200 to 359 (mirrored 40 to 199) and all 200 rows.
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
    // The size is in the unturned picture's orientation, because the painter's transform does the
    // turning. It is rounded on its own, so it can differ by a pixel from the source, whose edges
    // are rounded.
    partial.destination = upright ? QSize(px(w), py(h)) : QSize(px(h), py(w));
    int sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0;
    switch (rotate) {
    case 0:
        sx1 = mirror ? px(x) : px(W - x - w);
        sx2 = mirror ? px(x + w) : px(W - x);
        sy1 = py(H - y - h);
        sy2 = py(H - y);
        break;
    // At 90 degrees the picture's columns run up the job, so y from the bottom gives them
    // directly, while its rows run from the left and need W - x - w. Mirroring reverses columns
    // only, since it comes before the turn.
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
    // A QRect made of two points includes both, hence the - 1; equal ends give an empty rectangle.
    partial.source = QRect(QPoint(sx1, sy1), QPoint(sx2 - 1, sy2 - 1));
    return partial;
}

void JobDrawer::drawJob(StrategicViewer*, QPainter& g, int page)
{
    // Pages count from 1, the list from 0; a page outside the list draws nothing.
    if (page < 1 || page > getImageCount())
        return;
    _drawImage(g, page, QRectF(QPointF(0.0, 0.0), i_imgJob_a->at(page - 1).size()), QRectF());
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
    // The same swap as in JobAffineScale::createAffine, so that rect and size refer to the job as
    // it lies after the added turn.
    if (i_iAddRotate && (*i_iAddRotate == 90 || *i_iAddRotate == 270))
        s.exchange();
    const Partial partial =
        partialOf(AbJobAffine::previewSize(*i_strctEditJob), s, rotate, edit.getMirror().value_or(false), *rect);
    // An empty part has to stop here: a source of zero width and height would be null, and
    // _drawImage would draw the whole picture for it.
    if (partial.destination.isEmpty() || partial.source.isEmpty())
        return;
    _drawImage(g, page, QRectF(QRect(QPoint(0, 0), partial.destination)), QRectF(partial.source));
}

// The fields at and pixels are the results of the drawing, so they take no part in the comparison.
bool JobDrawer::Drawn::sameAs(const Drawn& other) const
{
    return image == other.image && page == other.page && std::equal(matrix, matrix + 9, other.matrix)
           && device == other.device && target == other.target && source == other.source && hints == other.hints;
}

void JobDrawer::_drawImage(QPainter& g, int page, const QRectF& target, const QRectF& source)
{
    const QImage& picture = i_imgJob_a->at(page - 1);
    // A null source stands for the whole picture at the target's corner.
    const auto draw = [&](QPainter& p) {
        if (source.isNull())
            p.drawImage(target.topLeft(), picture);
        else
            p.drawImage(target, picture, source);
    };
    QImage* device = xorWhiteTarget(g);
    if (device == nullptr) {
        draw(g);
        return;
    }
    const QTransform transform = g.worldTransform();
    Drawn wanted;
    // Qt gives an image a new cache key when its content is altered, so a changed picture does not
    // match its old result.
    wanted.image = picture.cacheKey();
    wanted.page = page;
    const qreal matrix[9] = {transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(),
                             transform.m23(), transform.m31(), transform.m32(), transform.m33()};
    std::copy(matrix, matrix + 9, wanted.matrix);
    wanted.device = QSize(device->width(), device->height());
    wanted.target = target;
    wanted.source = source;
    wanted.hints = int(g.renderHints());
    // The entry is found by page, target and source alone. A new zoom, position or picture
    // therefore overwrites its entry, while different parts of one page keep separate ones.
    auto kept = std::find_if(i_drawn_a.begin(), i_drawn_a.end(), [&](const Drawn& d) {
        return d.page == page && d.target == target && d.source == source;
    });
    if (kept == i_drawn_a.end() || !kept->sameAs(wanted)) {
        // Drawn once more on white, on a device of the same size at the same place (so that
        // the picture's pixels are picked exactly as on the device itself): what the XOR
        // leaves of white is the picture, and white elsewhere leaves the device as it is.
        const QRect reach = transform.mapRect(target).toAlignedRect().adjusted(-2, -2, 2, 2)
                            & QRect(QPoint(0, 0), wanted.device);
        // The canvas is shared by the drawers of a thread. Only reach is whitened before drawing,
        // so pixels outside it may be left from another picture and must not be copied.
        thread_local QImage t_imgWhite;
        if (t_imgWhite.size() != wanted.device)
            t_imgWhite = QImage(wanted.device, QImage::Format_RGB32);
        if (!reach.isEmpty()) {
            QPainter white(&t_imgWhite);
            // This has to precede the mode and the transform: in XOR with white a white fill would
            // change nothing, and the transform would move reach, which is already in device
            // pixels.
            white.fillRect(reach, Qt::white);
            white.setRenderHints(g.renderHints());
            white.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            white.setTransform(transform);
            draw(white);
        }
        wanted.at = reach.topLeft();
        // QImage::copy takes a null rectangle as the whole image, so a picture off the device is
        // kept as a null image instead, which draws nothing.
        wanted.pixels = reach.isEmpty() ? QImage() : t_imgWhite.copy(reach);
        // Inserting can move the list's storage, so kept is taken anew from the returned iterator.
        if (kept == i_drawn_a.end())
            kept = i_drawn_a.insert(i_drawn_a.end(), std::move(wanted));
        else
            *kept = std::move(wanted);
    }
    if (kept->pixels.isNull())
        return;
    QImage& onto = *device;
    const QPoint at = kept->at;
    const int width = kept->pixels.width();
    const int height = kept->pixels.height();
    const XorRow row = xorWhiteRow();
    uchar* const bits = onto.bits();
    const qsizetype stride = onto.bytesPerLine();
    // No bounds check is needed: reach was cut to the device, and an entry is reused only for a
    // device of the same size.
    for (int y = 0; y < height; ++y)
        row(reinterpret_cast<QRgb*>(bits + (at.y() + y) * stride) + at.x(),
            reinterpret_cast<const QRgb*>(kept->pixels.constScanLine(y)), width);
}

void JobDrawer::drawCutline(StrategicViewer*, QPainter& g, const std::optional<QRectF>& rect)
{
    if (!rect)
        return;
    // An offset of one dash length starts the outline with a gap: the first 10 units stay blank.
    g.setPen(dashed(COLOR_CUTLINE, 1.0, 10.0, 10.0));
    g.setBrush(Qt::NoBrush);
    g.drawRect(*rect);
    // Leaves a solid pen of the same colour, so that strokes drawn next are not dashed.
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
    // Loaded at the first call and shared by all drawers from then on; if no image comes back, the
    // plain extend colour fills the edge.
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
    // Without this the current pen would also stroke both borders of the ring.
    g.setPen(Qt::NoPen);
    g.drawPath(outside(*outer, *inner));
}

void JobDrawer::drawSimplicity(StrategicViewer*, QPainter& g, const QRectF& rect)
{
    if (!xorWhiteFill(g, rect, COLOR_SIMPLE))
        g.fillRect(rect, COLOR_SIMPLE);
    // The border replaces what lies under it, so its colour does not depend on the fill.
    // Afterwards the painter is in XOR with white, whatever its mode was before the call.
    setPaintMode(g);
    g.setPen(COLOR_SIMPLE_BORDER);
    g.setBrush(Qt::NoBrush);
    g.drawRect(rect);
    setXorWhite(g);
}

} // namespace rip
