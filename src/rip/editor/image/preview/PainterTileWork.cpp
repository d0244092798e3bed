/*
 * Outlines the work area of the tile division, read from the job's edit parameters at each paint
 * and converted from mm to dots.
 */
#include "rip/editor/image/preview/PainterTileWork.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/properties/XmlEdit.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>

namespace rip {

void PainterTileWork::paint(StrategicViewer* viewer, QPainter& g)
{
    const cmn::RectDouble r = viewer->convRectToDot(TileDivision::of(*i_strctEditJob->getEditParam()).work);
    g.setRenderHint(QPainter::Antialiasing, false);
    JobDrawer::setXorBackground(g, viewer, COLOR_WORK);
    g.setBrush(Qt::NoBrush);
    // Each value is cut to whole dots by itself: an x of 10.6 gives 9, a width of 99.9 gives 99.
    g.drawRect(QRect(int(r.getX() - 1), int(r.getY() - 1), int(r.getWidth()), int(r.getHeight())));
}

} // namespace rip
