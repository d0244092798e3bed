/*
 * Converts between viewer points, image pixels and sheet millimetres, and passes the zoom steps on
 * to CutZoom. A missing sheet or a point beyond the image comes back as nullopt.
 */
#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"

#include "rip/editor/cut/preview/CutZoom.h"

#include <algorithm>
#include <cmath>

namespace rip {

double ReplacePreviewGeometry::maxMagnification()
{
    return CutZoom::MAX_MAGNIFICATION;
}

double ReplacePreviewGeometry::fitMagnification(const QSize& visible, const QSize& image)
{
    return CutZoom::getFitMagnification(visible.width(), visible.height(), image.width(), image.height());
}

double ReplacePreviewGeometry::zoomIn(double magnification)
{
    return CutZoom::zoomIn(magnification);
}

double ReplacePreviewGeometry::zoomOut(double magnification, double floor)
{
    return CutZoom::zoomOut(magnification, floor);
}

int ReplacePreviewGeometry::nearest(double v)
{
    return int(std::lround(v));
}

std::optional<QPoint> ReplacePreviewGeometry::pixelAt(const QPoint& p, double magnification, const QSize& image)
{
    // A page preview without a job has magnification -1.0 and ends here.
    if (magnification <= 0.0)
        return std::nullopt;
    // At magnification 2.0 on an image 100 wide, x 198 gives pixel 99, while x 199 gives 99.5,
    // rounds to 100 and is rejected below.
    const QPoint q(nearest(p.x() / magnification), nearest(p.y() / magnification));
    if (q.x() < 0 || q.y() < 0 || q.x() >= image.width() || q.y() >= image.height())
        return std::nullopt;
    return q;
}

std::optional<QSize> ReplacePreviewGeometry::fitSheet(const QSize& visible, const std::optional<cmn::DimDouble>& sheet)
{
    if (!sheet || sheet->getWidth() <= 0.0 || sheet->getHeight() <= 0.0)
        return std::nullopt;
    const double kx = visible.width() / sheet->getWidth();
    const double ky = visible.height() / sheet->getHeight();
    // A 200 x 100 sheet in a 400 x 150 view gives byWidth 400 x 200 and byHeight 300 x 150.
    // Landscape tries the width first, finds 200 above 150 and takes byHeight.
    const QSize byWidth(visible.width(), nearest(kx * sheet->getHeight()));
    const QSize byHeight(nearest(ky * sheet->getWidth()), visible.height());
    if (sheet->getHeight() < sheet->getWidth())
        return byWidth.height() > visible.height() ? byHeight : byWidth;
    return byHeight.width() > visible.width() ? byWidth : byHeight;
}

std::optional<cmn::PtDouble> ReplacePreviewGeometry::sheetPoint(const QPoint& p, const QSize& image,
                                                               const cmn::DimDouble& sheet)
{
    if (p.x() > image.width() || p.y() > image.height() || image.width() <= 0 || image.height() <= 0
        || sheet.getWidth() <= 0.0 || sheet.getHeight() <= 0.0)
        return std::nullopt;
    // Pixels per inch on each axis: 600 pixels over 300 mm give 50.8, so x 150 lies 75 mm from the
    // left and 225 mm is returned.
    const double rx = image.width() * 25.4 / sheet.getWidth();
    const double ry = image.height() * 25.4 / sheet.getHeight();
    return cmn::PtDouble(sheet.getWidth() - p.x() * 25.4 / rx, sheet.getHeight() - p.y() * 25.4 / ry);
}

} // namespace rip
