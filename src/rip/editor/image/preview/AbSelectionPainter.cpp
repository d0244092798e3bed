/*
 * Draws dashed outlines for a selected job or tile, and for the frame that follows it while it is
 * dragged. Both kinds go through one XOR drawing routine, so painting an outline a second time at
 * the same place removes it. Selection painters ask the job painter for the rectangle at each
 * paint, while the motion painter remembers its last frame so that it can erase it before drawing
 * the next.
 */
#include "rip/editor/image/preview/AbSelectionPainter.h"

#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbMotionPainter.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>

namespace rip {

void AbSelectionPainter::outline(StrategicViewer* viewer, QPainter& g, const QRectF& rect, const QColor& color)
{
    // Smoothed edge pixels would not cancel out when the outline is drawn a second time.
    g.setRenderHint(QPainter::Antialiasing, false);
    JobDrawer::setXorBackground(g, viewer, color);
    QPen pen = JobDrawer::dashedPen(g.pen().color());
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.drawRect(rect);
    g.setPen(QPen(pen.color(), 1.0));
}

void AbSelectionPainter::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_bEnabled)
        return;
    outline(viewer, g, _getOutline(viewer), DRAW_COLOR_SELECTION);
}

JobSelectionPainter::JobSelectionPainter(JobPainter* painter)
    : AbSelectionPainter(painter)
{
}

QRectF JobSelectionPainter::_getOutline(StrategicViewer* viewer)
{
    return static_cast<JobPainter*>(i_painterJob)->_getRect(viewer);
}

TileSelectionPainter::TileSelectionPainter(JobPainterTile* painter)
    : AbSelectionPainter(painter)
    , i2_painter(painter)
{
}

QRectF TileSelectionPainter::_getOutline(StrategicViewer* viewer)
{
    return i2_painter->getJobRect(viewer, i_ptTileNm);
}

// ----- motion frames

class AbMotionPainter::FramePainter final : public AbStrategicViewerPainter
{
public:
    // The frame is kept in viewer coordinates: the drawing area of an immediate paint is not
    // that of the last repaint.
    void paint(StrategicViewer* viewer, QPainter& g) override
    {
        // Subtracts the drawing area of this paint: a frame stored at y 250 is drawn at 150 when
        // the area starts at 100.
        AbSelectionPainter::outline(viewer, g, rect.translated(-QPointF(viewer->getDrawArea().topLeft())), color);
    }
    QRectF rect;
    QColor color;
};

AbMotionPainter::AbMotionPainter(AbJobPainter* painter)
    : i_painterJob(painter)
    , i_painterFrame(std::make_unique<FramePainter>())
{
}

// Defaulted here because FramePainter is complete only in this file.
AbMotionPainter::~AbMotionPainter() = default;

void AbMotionPainter::_drawFrame(const QColor& color)
{
    if (i_oViewer == nullptr)
        return;
    // The erasing paint below uses this colour too, so successive frames must share one colour to
    // cancel.
    i_painterFrame->color = color;
    if (i_rctMoveFrame)
        i_oViewer->paintPainter(i_painterFrame.get());
    i_rctMoveFrame = _getFrame(i_oViewer);
    // Stored only after the old frame was erased with its own rectangle.
    i_painterFrame->rect = i_rctMoveFrame->translated(QPointF(i_oViewer->getDrawArea().topLeft()));
    i_oViewer->paintPainter(i_painterFrame.get());
}

JobMotionPainter::JobMotionPainter(JobPainter* painter)
    : AbMotionPainter(painter)
{
}

QRectF JobMotionPainter::_getFrame(StrategicViewer* viewer)
{
    return static_cast<JobPainter*>(i_painterJob)->_getRect(viewer);
}

TileMotionPainter::TileMotionPainter(JobPainterTile* painter)
    : AbMotionPainter(painter)
    , i2_painter(painter)
{
}

void TileMotionPainter::setSelectionTileNumber(const std::optional<QPoint>& tile)
{
    i_ptTileNm = tile;
    clearDrawRect();
}

QRectF TileMotionPainter::_getFrame(StrategicViewer* viewer)
{
    return i2_painter->getJobRect(viewer, i_ptTileNm);
}

} // namespace rip
