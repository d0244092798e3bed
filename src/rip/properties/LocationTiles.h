#pragma once

#include "rip/properties/AbJobLocation.h"
#include "rip/properties/TileAllowance.h"

namespace rip {

// The geometry of a tiled job (the layout's job 0) for the tile RIP and tile print engines:
// the tiles chosen for output in their placement order, each with its own RIP result, its
// place on the media and its tiling values from the edit document.
//
// Tile numbers (c, r) are 1-based as in the tile placements (columns from the right edge, rows
// from the bottom edge); the edit document's tile queries take 0-based (c0, r0). A tile number
// that names no placement answers 0 or "" and records nothing.
class LocationTiles final : public AbJobLocation {
public:
    // Throws (the layout folder reports it) when the layout has no job or a document of the job
    // or of one of its tiles cannot be read.
    explicit LocationTiles(std::shared_ptr<LayoutDir> dir);
    ~LocationTiles() override;

    // --- tile RIP results reported by the engine
    virtual void notifyTileBinaryFileSize(qint32 c, qint32 r, qint64 size);
    virtual void notifyTileCmykFileSize(qint32 c, qint32 r, qint64 size);
    virtual void notifyTileCutFileSize(qint32 c, qint32 r, qint64 size);
    virtual void notifyTileEditedFeedSize(qint32 c, qint32 r, qint32 size);
    virtual void notifyTileEditedScanSize(qint32 c, qint32 r, qint32 size);
    virtual void notifyTileExpandOffsetFeedSize(qint32 c, qint32 r, qint32 size);
    virtual void notifyTileExpandOffsetScanSize(qint32 c, qint32 r, qint32 size);
    virtual void notifyTileInkUsed(qint32 c, qint32 r, qint32 inkCode, qint32 amount);
    // A tile's plates are always recorded as its page 1.
    virtual void notifyTilePrintPlate(qint32 c, qint32 r, qint32 inkCode, bool printed);

    // --- tiles
    virtual QString queryTileBinaryFilePath(qint32 c, qint32 r);
    virtual qint64 queryTileBinaryFileSize(qint32 c, qint32 r);
    // The tile's own rectangle: its scan offset only, centred across the area on its own.
    virtual qint32 queryTileBoundFeed(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileBoundScan(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileBoundX(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileBoundY(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileClearPlate(qint32 c, qint32 r);
    virtual QString queryTileCmykFilePath(qint32 c, qint32 r);
    virtual qint64 queryTileCmykFileSize(qint32 c, qint32 r);
    virtual qint32 queryTileCornerFeedIn(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileCornerFeedOut(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileCornerScanIn(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileCornerScanOut(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileCounts();
    virtual QString queryTileCpsiLogFilePath(qint32 c, qint32 r);
    virtual QString queryTileCutFilePath(qint32 c, qint32 r);
    virtual qint64 queryTileCutFileSize(qint32 c, qint32 r);
    virtual qint32 queryTileEditedFeedSize(qint32 c, qint32 r);
    virtual qint32 queryTileEditedScanSize(qint32 c, qint32 r);
    virtual qint32 queryTileExpandOffsetFeedSize(qint32 c, qint32 r);
    virtual qint32 queryTileExpandOffsetScanSize(qint32 c, qint32 r);
    virtual qint32 queryTileFeedPosition(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileFeedSize(qint32 c0, qint32 r0, qint32 dpi);
    // Per tile placement in list order, its row.
    virtual QList<qint32> queryTileFeeds();
    // The tile's position relative to the bound (0 before the first bound query).
    virtual qint32 queryTileOffsetFeed(qint32 dpi, qint32 c, qint32 r);
    virtual qint32 queryTileOffsetScan(qint32 dpi, qint32 c, qint32 r);
    virtual qint32 queryTileOverlapFeed(qint32 dpi);
    virtual qint32 queryTileOverlapScan(qint32 dpi);
    virtual qint32 queryTileRippedFeedSize(qint32 dpi, qint32 c, qint32 r);
    virtual qint32 queryTileRippedScanSize(qint32 dpi, qint32 c, qint32 r);
    virtual qint32 queryTileRotatedScaleFeed(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileRotatedScaleScan(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileScanPosition(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileScanSize(qint32 c0, qint32 r0, qint32 dpi);
    // The part of the turned image that the tile's print holds (the tile and its overlaps).
    virtual qint32 queryTileImageScanPosition(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileImageFeedPosition(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileImageScanSize(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileImageFeedSize(qint32 c0, qint32 r0, qint32 dpi);
    // Per tile placement in list order, its column.
    virtual QList<qint32> queryTileScans();
    // The room the tile's print keeps around its image at each side for its corner marks
    // (TileAllowance); top and bottom corrected.
    virtual qint32 queryTileAllowanceTop(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileAllowanceLeft(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileAllowanceBottom(qint32 c0, qint32 r0, qint32 dpi);
    virtual qint32 queryTileAllowanceRight(qint32 c0, qint32 r0, qint32 dpi);
    // The width of a corner mark's bar across (scan) and along (feed, corrected) the media.
    virtual qint32 queryTileCornerMarkScanWidth(qint32 dpi);
    virtual qint32 queryTileCornerMarkFeedWidth(qint32 dpi);

protected:
    virtual bool _checkClearPlate(qint32 c, qint32 r);
    void _checkSpecialColorComposition() override;
    void _initBound(qint32 scanDpi, qint32 feedDpi) override;
    // The tile's own rectangle, computed afresh at each call; empty for an unknown tile.
    QRect _getTileBound(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);

private:
    // The tile's RIP result; null for a tile number that names no placement.
    XmlRip* _tile(qint32 c, qint32 r) const;
    template <class R, class F>
    R _ask(qint32 c, qint32 r, R none, F query) const;
    // The tile's room for its corner marks at that side, dots (corrected along the media).
    qint32 _allowanceDots(qint32 c0, qint32 r0, qint32 dpi, TileAllowance::Side side);

    QList<PositionTile> i_posTile_v;
    QList<QPoint> i_ptTileNm_v;
    QList<std::shared_ptr<XmlRip>> i_infTile_v;
    QList<QPoint> i_posAbs_v;
};

} // namespace rip
