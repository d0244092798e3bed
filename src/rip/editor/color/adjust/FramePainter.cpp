/*
 * Outlines the square canvas while the frame is switched on; otherwise it draws nothing.
 */
#include "rip/editor/color/adjust/FramePainter.h"

#include <QPainter>

namespace rip {

void FramePainter::paint(StrategicViewer*, QPainter& g)
{
    g.setPen(FRAME_COLOR);
    if (i_bDraw) {
        g.setBrush(Qt::NoBrush);
        g.drawRect(0, 0, i_sizeCanvas, i_sizeCanvas);
    }
}

} // namespace rip
