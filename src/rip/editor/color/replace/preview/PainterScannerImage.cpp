/*
 * Draws the scanner picture unscaled at the viewer's origin, or nothing when null.
 */
#include "rip/editor/color/replace/preview/PainterScannerImage.h"

#include <QPainter>

namespace rip {

void PainterScannerImage::paint(StrategicViewer*, QPainter& g)
{
    if (!i_imgScanner.isNull())
        g.drawImage(0, 0, i_imgScanner);
}

} // namespace rip
