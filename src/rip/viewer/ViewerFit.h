#pragma once

#include "cmn/math/DimDouble.h"

#include <QSize>

namespace rip {

// The fit of a size in millimetres into an available area in pixels: one resolution for both
// axes (the width's, unless the height would not fit at it; then the height's) and the viewer
// size at that resolution plus one pixel each way.
struct ViewerFit
{
    double dpi = 0.0;
    QSize size;

    static ViewerFit fit(int availableWidth, int availableHeight, const cmn::DimDouble& mm);
};

} // namespace rip
