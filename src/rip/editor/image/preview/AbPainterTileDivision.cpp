/*
 * Draws one axis's inner tile boundaries as lines across the whole viewer. The shared paint
 * derives the division anew from the job's edit parameters on each call, then asks the feed or
 * scan subclass for the count, each position in mm and the drawing itself.
 */
#include "rip/editor/image/preview/AbPainterTileDivision.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>

namespace rip {

void AbPainterTileDivision::paint(StrategicViewer* viewer, QPainter& g)
{
    const TileDivision d = TileDivision::of(*i_strctEditJob->getEditParam());
    g.setRenderHint(QPainter::Antialiasing, false);
    JobDrawer::setXorBackground(g, viewer, COLOR_DIVISION);
    for (int i = std::max(0, i_iDrawStart); i <= _count(d) - 2; ++i)
        _drawLine(viewer, g, _line(d, i));
}

int PainterTileDivisionFeed::_count(const TileDivision& d) const
{
    return d.feedCount;
}

double PainterTileDivisionFeed::_line(const TileDivision& d, int i) const
{
    return d.feedLine(i);
}

void PainterTileDivisionFeed::_drawLine(StrategicViewer* viewer, QPainter& g, double mm) const
{
    const int y = int(viewer->convDoubleYToDot(mm) - 1);
    g.drawLine(0, y, viewer->width(), y);
}

int PainterTileDivisionScan::_count(const TileDivision& d) const
{
    return d.scanCount;
}

double PainterTileDivisionScan::_line(const TileDivision& d, int i) const
{
    return d.scanLine(i);
}

void PainterTileDivisionScan::_drawLine(StrategicViewer* viewer, QPainter& g, double mm) const
{
    const int x = int(viewer->convDoubleXToDot(mm) - 1);
    g.drawLine(x, 0, x, viewer->height());
}

} // namespace rip
