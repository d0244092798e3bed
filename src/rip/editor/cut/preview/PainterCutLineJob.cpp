/*
 * Holds two pictures and a flag, and paints the one the flag selects, falling back to the page
 * when there is no repainted picture.
 */
#include "rip/editor/cut/preview/PainterCutLineJob.h"

#include <QPainter>

namespace rip {

void PainterCutLineJob::paint(StrategicViewer*, QPainter& g)
{
    if (i_imgJob.isNull() && i_imgCutLineJob.isNull())
        return;
    g.save();
    // This replaces the painter's transform instead of adding to it; save and restore give the
    // caller its own back.
    g.setTransform(QTransform::fromScale(i_dJobMagnification, i_dJobMagnification));
    if (i_imgCutLineJob.isNull())
        i_bDrawCutLineJob = false;
    const QImage& image = i_bDrawCutLineJob ? i_imgCutLineJob : i_imgJob;
    if (!image.isNull())
        g.drawImage(QPoint(0, 0), image);
    g.restore();
}

void PainterCutLineJob::chengeDrawTarget()
{
    i_bDrawCutLineJob = !i_bDrawCutLineJob;
}

void PainterCutLineJob::clearImage()
{
    i_imgJob = QImage();
    i_imgCutLineJob = QImage();
}

void PainterCutLineJob::setCutLineJobImage(const QImage& image)
{
    i_imgCutLineJob = image;
}

void PainterCutLineJob::setJobImage(const QImage& image)
{
    i_imgJob = image;
}

} // namespace rip
