/*
 * Declares the one-way reports through which the tiling panels tell the tab that something was
 * changed or pressed. No report returns a value, and apart from the four that carry an index they
 * take no argument, so the tab has to get the new state from elsewhere. All are pure virtual, so a
 * concrete tab must define each of them, including one added later.
 */
#pragma once

namespace rip {

// The tiling tab as its division, overlap, corner, print-order and work-area panels see it.
class IfTileMediator
{
public:
    virtual ~IfTileMediator() = default;
    virtual void reportCancelTile() = 0;
    virtual void reportChangeCorner() = 0;
    virtual void reportChangeEdge() = 0;
    virtual void reportChangeFeedDivIndex(int index) = 0;
    virtual void reportChangeFeedDivInterval() = 0;
    virtual void reportChangeOverlap() = 0;
    virtual void reportChangeOverlapLength() = 0;
    virtual void reportChangePrintCutline() = 0;
    virtual void reportChangePrintNumber() = 0;
    virtual void reportChangePrintOrder() = 0;
    virtual void reportChangePrintParting() = 0;
    virtual void reportChangeScanDivIndex(int index) = 0;
    virtual void reportChangeScanDivInterval() = 0;
    virtual void reportChangeTileMove() = 0;
    // The TilePrev reports are separate from the plain ones of similar name, so handling one does
    // not cover the other.
    virtual void reportChangeTilePrevDivInterval() = 0;
    virtual void reportChangeTilePrevFeedDivIndex(int index) = 0;
    virtual void reportChangeTilePrevPrintTileNo() = 0;
    virtual void reportChangeTilePrevScanDivIndex(int index) = 0;
    virtual void reportChangeTilePrevWorkOffset() = 0;
    virtual void reportChangeTilePrevWorkSize() = 0;
    virtual void reportChangeTileRotate() = 0;
    virtual void reportChangeWorkOffset() = 0;
    virtual void reportChangeWorkSize() = 0;
    virtual void reportCrctFeedPosition() = 0;
    virtual void reportCrctScanPosition() = 0;
    virtual void reportCrctSelection() = 0;
    virtual void reportPressDivideAppllied() = 0;
    virtual void reportPressInit() = 0;
    virtual void reportPressPrintOrderClear() = 0;
};

} // namespace rip
