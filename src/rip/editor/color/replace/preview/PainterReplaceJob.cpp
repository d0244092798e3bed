/*
 * Draws the page or its highlighted copy from the viewer's origin, scaled by the job
 * magnification.
 */
#include "rip/editor/color/replace/preview/PainterReplaceJob.h"

#include <QPainter>

namespace rip {

void PainterReplaceJob::clearImage()
{
    i_imgJob = QImage();
    i_imgReplaceJob = QImage();
}

void PainterReplaceJob::paint(StrategicViewer*, QPainter& g)
{
    if (i_imgJob.isNull() && i_imgReplaceJob.isNull())
        return;
    g.save();
    g.scale(i_dJobMagnification, i_dJobMagnification);
    // Falls back to the page, so a blink that ended on the copy leaves no blank viewer.
    if (i_imgReplaceJob.isNull())
        i_bDrawReplaceJob = false;
    const QImage& image = i_bDrawReplaceJob ? i_imgReplaceJob : i_imgJob;
    if (!image.isNull())
        g.drawImage(0, 0, image);
    g.restore();
}

} // namespace rip
