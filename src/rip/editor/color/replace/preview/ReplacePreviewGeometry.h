#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace rip {

// The arithmetic of the two colour-replacement previews: fitting, zoom steps of 1.1 between 1.0
// and 1.1 to the power 10, the image pixel under a viewer point and the point of a scanned
// sheet in mm. Stateless.
class ReplacePreviewGeometry final
{
public:
    ReplacePreviewGeometry() = delete;

    static constexpr int ZOOM_LEVEL = 10;
    static constexpr double ZOOM_MAGNIFICATION = 1.1;
    static constexpr double MIN_MAGNIFICATION = 1.0;
    static double maxMagnification();

    // The magnification that fits an image into the visible size without ever enlarging it.
    static double fitMagnification(const QSize& visible, const QSize& image);
    // One step in: below 1.0 straight to 1.0, else x 1.1; within half a step of the maximum
    // the maximum itself.
    static double zoomIn(double magnification);
    // One step out: / 1.1; below 1.0 the given floor (the fit of the page preview, 1.0 for the
    // scanner); within half a step of 1.0, 1.0 itself.
    static double zoomOut(double magnification, double floor);
    // nearest(v) of the Part's rounding: halves away from zero.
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
