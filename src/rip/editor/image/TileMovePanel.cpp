/*
 * Shows and edits the offset of one tile's placement. The job, the selected tile and the centring
 * flag are set separately, and forceDisp then brings the spinners in line with them. Edits come
 * back through _updateMove, which stores the new offset and then notifies the mediator.
 */
#include "rip/editor/image/TileMovePanel.h"

#include "cmn/math/PtDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/PositionJob.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

namespace rip {

using K = TilePanelKit;

TileMovePanel::TileMovePanel(IfTileMediator* mediator, const QString& name) : AbMovePanel(name), i_mdtrTile(mediator)
{}

PositionTile* TileMovePanel::_getPosition() const
{
    if (!i_strctEditJob || !i_ptTile)
        return nullptr;
    PositionJob& position = i_strctEditJob->getPositionJob();
    // The index is checked before getPosition is called, so a tile without a placement ends here
    // as null.
    if (position.getTileIndex(*i_ptTile) < 0)
        return nullptr;
    return &position.getPosition(*i_ptTile);
}

void TileMovePanel::forceDisp()
{
    K::guard([this] {
        PositionTile* tile = _getPosition();
        const std::optional<cmn::PtDouble> offset = tile ? tile->getOffset() : std::nullopt;
        if (offset) {
            K::showLength(i_spnScan, offset->getX());
            K::showLength(i_spnFeed, offset->getY());
        } else {
            K::empty(i_spnScan);
            K::empty(i_spnFeed);
        }
        // Enabling depends on the placement and not on its offset, so a tile with empty fields can
        // still be given one.
        i_spnFeed->setEnabled(tile != nullptr);
        i_spnScan->setEnabled(tile != nullptr && !i_bScanCentering);
    });
}

void TileMovePanel::_updateMove(bool scan)
{
    K::guard([&] {
        PositionTile* tile = _getPosition();
        if (tile == nullptr)
            return;
        // The placement hands out a copy of its offset: the changed one is written back.
        cmn::PtDouble offset = tile->getOffset().value_or(cmn::PtDouble(0.0, 0.0));
        // Only the edited axis is taken from its spinner; the other keeps its stored value, or 0
        // if no offset was set.
        const double v = (scan ? i_spnScan : i_spnFeed)->getLength();
        // Equal values store and report nothing. Typing 0 where no offset exists therefore leaves
        // it unset.
        if ((scan ? offset.getX() : offset.getY()) == v)
            return;
        scan ? offset.setX(v) : offset.setY(v);
        tile->setOffset(offset);
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeTileMove();
    });
}

} // namespace rip
