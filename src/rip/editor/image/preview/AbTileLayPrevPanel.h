#pragma once

#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"

#include <QPoint>

#include <optional>

namespace cmn {
class PtDouble;
}

namespace rip {

class IfTileLayoutMediator;

// The tile layout preview of the tiling tab on a roll or flatbed preview: the tiled job (the
// first of the list) with every printed tile at its own place. While the tiles are placed
// freely one tile is picked with the mouse and moved by dragging or by the arrow keys; each
// move is clamped to the move ranges, written into the tile's placement and reported to the
// tab. At most one tile is selected; there is no Ctrl toggling. The tab hears "no tile" as
// the tile (0, 0).
template <class Base>
class AbTileLayPrevPanel : public Base
{
public:
    AbTileLayPrevPanel(const QString& name, int mode, IfTileLayoutMediator* mediator);

    // On: keys on the scroll panel and presses on the viewer; off: no mouse or key input.
    virtual void forceSetFreeLocation(bool free);
    // The tab echoes the selection; none clears the outlines.
    virtual void forceSetSelectedTile(const std::optional<QPoint>& tile);
    std::optional<QPoint> getSelectedTile() const { return i_ptTileNm; }

    void changeEnd() override;
    void changeOffset(const QPoint& p, StrategicViewer* viewer) override;
    void changeSelected(const QPoint& p, int modifiers, StrategicViewer* viewer) override;
    void reportKeyPressed(const QString& keyText) override;
    void showPopup(QWidget* component, int x, int y) override;

    // Each axis of a tile offset clamped to its move range.
    static void checkMoveLimit(cmn::PtDouble& offset, double scanMin, double scanMax, double feedMin, double feedMax);

protected:
    void _initialize() override;
    void _createJobPainter() override;
    void _clearJobSelect() override;
    void _reportChangeSelected() override;
    void _reportShowAdvice(const QString& text) override;
    virtual void _checkMoveLimit(cmn::PtDouble& offset);
    // The scan offset is held (a scan-centred roll area).
    virtual bool _isScanFixed() const { return false; }
    // Moves the selected tile's placement by (scan, feed) mm within the move ranges; false when
    // the tile has no placement.
    bool _moveTile(double scan, double feed);
    void _selectTile(const std::optional<QPoint>& tile);

    std::optional<QPoint> i_ptTileNm;
    IfTileLayoutMediator* i_mdtrTileLayout;
};

// The roll tile layout preview (the per-model tile previews are these); a scan-centred area
// keeps the tiles' scan offsets; a display without media forgets the tile.
class AbVrTileLayPrevPanel : public AbTileLayPrevPanel<AbVrLayoutPreviewPanel>
{
public:
    explicit AbVrTileLayPrevPanel(const QString& name);
    AbVrTileLayPrevPanel(IfTileLayoutMediator* mediator, const QString& name);

protected:
    bool _isScanFixed() const override { return _isScanCentering(); }
};

// The flatbed counterpart; no model has one yet.
class AbFlTileLayPrevPanel : public AbTileLayPrevPanel<AbFlLayoutPreviewPanel>
{
public:
    explicit AbFlTileLayPrevPanel(const QString& name);
    AbFlTileLayPrevPanel(IfTileLayoutMediator* mediator, const QString& name);
};

extern template class AbTileLayPrevPanel<AbVrLayoutPreviewPanel>;
extern template class AbTileLayPrevPanel<AbFlLayoutPreviewPanel>;

} // namespace rip
