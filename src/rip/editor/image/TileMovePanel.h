#pragma once

#include "rip/editor/image/panel/AbMovePanel.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace rip {

class EditJobStructure;
class IfTileMediator;
class PositionTile;

// The offset of the selected tile's placement ("pl___e040"). The scan offset is held while the
// roll print area centres across the media.
class TileMovePanel : public AbMovePanel
{
public:
    TileMovePanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    // The selected tile (column, row from 1), or none.
    void forceSetSelectedTile(const std::optional<QPoint>& tile) { i_ptTile = tile; }
    void forceSetScanCentering(bool on) { i_bScanCentering = on; }
    void forceDisp() override;

    void _updateMoveFeed() override { _updateMove(false); }
    void _updateMoveScan() override { _updateMove(true); }

private:
    // The selected tile's placement; none without a job, a tile or a placement of it.
    PositionTile* _getPosition() const;
    void _updateMove(bool scan);

    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    std::optional<QPoint> i_ptTile;
    bool i_bScanCentering = false;
};

} // namespace rip
