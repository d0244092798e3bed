#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QRectF>

#include <memory>
#include <optional>

namespace rip {

class AbJobPainter;
class JobPainter;
class JobPainterDuplicate;
class JobPainterPages;
class JobPainterPanel;
class JobPainterTile;

// The dashed frame that follows a dragged job, drawn straight onto the screen in XOR with the
// viewer's background (StrategicViewer::paintPainter): each step draws the last frame again,
// which erases it, then the new one, so a drag needs no repaint and leaves no trail.
class AbMotionPainter
{
public:
    static constexpr QColor DRAW_COLOR_MOVE{128, 128, 128};
    static constexpr QColor DRAW_COLOR_SIZE{0, 255, 0};

    explicit AbMotionPainter(AbJobPainter* painter);
    virtual ~AbMotionPainter();

    // Forgets the last frame without drawing.
    virtual void clearDrawRect() { i_rctMoveFrame.reset(); }
    virtual void drawMoveFrame() { _drawFrame(DRAW_COLOR_MOVE); }
    virtual void drawScaleFrame() { _drawFrame(DRAW_COLOR_SIZE); }
    virtual void setViewer(StrategicViewer* viewer) { i_oViewer = viewer; }

    std::optional<QRectF> getMoveFrame() const { return i_rctMoveFrame; }

protected:
    // The frame at the job's current offset, in draw-area dots.
    virtual QRectF _getFrame(StrategicViewer* viewer) = 0;

    AbJobPainter* i_painterJob;
    StrategicViewer* i_oViewer = nullptr;
    std::optional<QRectF> i_rctMoveFrame;

private:
    class FramePainter;
    void _drawFrame(const QColor& color);

    std::unique_ptr<FramePainter> i_painterFrame;
};

class JobMotionPainter final : public AbMotionPainter
{
public:
    explicit JobMotionPainter(JobPainter* painter);

protected:
    QRectF _getFrame(StrategicViewer* viewer) override;
};

// The frames of jobs in several parts: the whole job.
template <class Painter>
class PartMotionPainter final : public AbMotionPainter
{
public:
    explicit PartMotionPainter(Painter* painter) : AbMotionPainter(painter), i2_painter(painter) {}

protected:
    QRectF _getFrame(StrategicViewer* viewer) override { return i2_painter->getJobRect(viewer, true); }

private:
    Painter* i2_painter;
};

using PagesMotionPainter = PartMotionPainter<JobPainterPages>;
using DuplicateMotionPainter = PartMotionPainter<JobPainterDuplicate>;
using PanelMotionPainter = PartMotionPainter<JobPainterPanel>;

// The frame of a dragged tile; tiles are not resized.
class TileMotionPainter final : public AbMotionPainter
{
public:
    explicit TileMotionPainter(JobPainterTile* painter);
    void drawScaleFrame() override {}
    // Stores the tile and forgets the last frame.
    void setSelectionTileNumber(const std::optional<QPoint>& tile);

protected:
    QRectF _getFrame(StrategicViewer* viewer) override;

private:
    JobPainterTile* i2_painter;
    std::optional<QPoint> i_ptTileNm;
};

} // namespace rip
