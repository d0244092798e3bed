#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace rip {

// The arithmetic of the two colour-replacement previews beyond the zoom steps they share with
// the cut-line preview (CutZoom): the image pixel under a viewer point, the fitted sheet of the
// scanner and the point of a scanned sheet in mm. Stateless.
class ReplacePreviewGeometry final
{
public:
    ReplacePreviewGeometry() = delete;

    // 1.1 to the power 10.
    static double maxMagnification();
    // The fit of the page preview (never enlarged).
    static double fitMagnification(const QSize& visible, const QSize& image);
    static double zoomIn(double magnification);
    // Below 1.0 the floor: the fit of the page preview, 1.0 for the scanner.
    static double zoomOut(double magnification, double floor);
    // nearest(v): halves rounded away from zero.
    static int nearest(double v);
    // The image pixel shown at viewer point p: (nearest(p.x / m), nearest(p.y / m)), none when
    // it lies at or beyond the image's width or height (or before its origin).
    static std::optional<QPoint> pixelAt(const QPoint& p, double magnification, const QSize& image);
    // A sheet of the given size (mm) fitted into the visible size, keeping its proportions.
    static std::optional<QSize> fitSheet(const QSize& visible, const std::optional<cmn::DimDouble>& sheet);
    // The sheet point under image pixel p, in mm from the sheet's right and bottom edges; none
    // beyond the image.
    static std::optional<cmn::PtDouble> sheetPoint(const QPoint& p, const QSize& image, const cmn::DimDouble& sheet);
};

} // namespace rip
