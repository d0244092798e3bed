#include "rip/editor/color/adjust/CurveBaseViewerPainter.h"

#include <QPainter>

namespace rip {

void CurveBaseViewerPainter::paint(StrategicViewer*, QPainter& g)
{
    const int s = i_sizeCanvas;
    const int ox = i_ptOffset.x();
    const int oy = i_ptOffset.y();
    if (s <= 0)
        return;
    // Raised: the fill with a lighter top and left edge and a darker bottom and right edge.
    g.fillRect(QRect(ox, oy, s, s), BASE_COLOR);
    g.setPen(BASE_COLOR.lighter(130));
    g.drawLine(ox, oy, ox + s - 1, oy);
    g.drawLine(ox, oy, ox, oy + s - 1);
    g.setPen(BASE_COLOR.darker(150));
    g.drawLine(ox + 1, oy + s - 1, ox + s - 1, oy + s - 1);
    g.drawLine(ox + s - 1, oy + 1, ox + s - 1, oy + s - 1);
    g.setPen(LINE_COLOR);
    const int q = (s - 2) / 4;
    for (int k = 1; k <= 3; ++k) {
        const int x = ox + 1 + k * q;
        g.drawLine(x, oy, x, oy + s);
        const int y = oy + 1 + k * q;
        g.drawLine(ox, y, ox + s, y);
    }
}

} // namespace rip
