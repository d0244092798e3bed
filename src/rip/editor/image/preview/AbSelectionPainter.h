#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QRectF>
#include <optional>

namespace rip {

class AbJobPainter;
class JobPainter;
class JobPainterDuplicate;
class JobPainterPages;
class JobPainterPanel;
class JobPainterTile;

// The dashed outline of a selected job, XOR with the viewer's background, so that drawing it
// twice restores the picture.
class AbSelectionPainter : public AbStrategicViewerPainter
{
public:
    static constexpr QColor DRAW_COLOR_SELECTION{0, 0, 255};

    explicit AbSelectionPainter(AbJobPainter* painter) : i_painterJob(painter) {}

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual bool _getEnabled() const { return i_bEnabled; }
    virtual void clear() { i_bEnabled = false; }
    virtual void setEnabled(bool enabled) { i_bEnabled = enabled; }
    virtual void setEnabled() { i_bEnabled = !i_bEnabled; }
    // Outline of the first part or of the whole job (pages, copies, panels); others ignore it.
    virtual void setSelectionState(bool) {}

    // Draws the outline of rect on g.
    static void outline(StrategicViewer* viewer, QPainter& g, const QRectF& rect, const QColor& color);

protected:
    virtual QRectF _getOutline(StrategicViewer* viewer) = 0;

    AbJobPainter* i_painterJob;
    bool i_bEnabled = false;
};

class JobSelectionPainter final : public AbSelectionPainter
{
public:
    explicit JobSelectionPainter(JobPainter* painter);

protected:
    QRectF _getOutline(StrategicViewer* viewer) override;
};

// The selection painters of jobs in several parts.
template <class Painter>
class PartSelectionPainter final : public AbSelectionPainter
{
public:
    explicit PartSelectionPainter(Painter* painter) : AbSelectionPainter(painter), i2_painter(painter) {}
    void setSelectionState(bool whole) override { i_bSelectionState = whole; }
    bool getSelectionState() const { return i_bSelectionState; }

protected:
    QRectF _getOutline(StrategicViewer* viewer) override { return i2_painter->getJobRect(viewer, i_bSelectionState); }

private:
    Painter* i2_painter;
    bool i_bSelectionState = false;
};

using PagesSelectionPainter = PartSelectionPainter<JobPainterPages>;
using DuplicateSelectionPainter = PartSelectionPainter<JobPainterDuplicate>;
using PanelSelectionPainter = PartSelectionPainter<JobPainterPanel>;

// The outline of the selected tile (without one, of all printed tiles).
class TileSelectionPainter final : public AbSelectionPainter
{
public:
    explicit TileSelectionPainter(JobPainterTile* painter);
    void setSelectionTileNumber(const std::optional<QPoint>& tile) { i_ptTileNm = tile; }

protected:
    QRectF _getOutline(StrategicViewer* viewer) override;

private:
    JobPainterTile* i2_painter;
    std::optional<QPoint> i_ptTileNm;
};

} // namespace rip
