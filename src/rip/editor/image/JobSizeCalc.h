#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/TileAllowance.h"

#include <QPoint>

namespace rip {

class AbPropModel;
class AbXmlArea;
class EditJobStructure;
class XmlLayout;
class XmlPrint;

// The space one job takes on the media, in mm, from its edit parameters: the printed image
// (trimmed size, edges, cut-line or register-mark room, label lines), the block of copies,
// pages or panels, and each tile of a tiled job with its overlaps and extensions. Width runs
// across the media (scan), height along it (feed). Every call reads the documents afresh, but
// within a span of the keeping clock (below). A null job (or tile) gives an empty size where
// the operation allows it.
class JobSizeCalc final
{
public:
    JobSizeCalc() = delete;

    using Job = const EditJobStructure*;
    using Tile = const QPoint*;

    static constexpr double CUTLINE_ROOM_MM = 0.4;
    static constexpr double TILE_NUMBER_ROOM_MM = 15.0;
    static constexpr double TILE_NUMBER_LENGTH_MM = 67.5;

    static cmn::DimDouble getJobEdgeSize(Job job) { return _getJobEdgeSize(job); }
    static cmn::DimDouble getJobCutlineSize(Job job) { return _getJobCutlineSize(job); }
    static cmn::DimDouble getJobRegMarkSize(Job job) { return _getJobRegMarkSize(job); }
    // Required job.
    static cmn::DimDouble getJobSize(Job job) { return _getJobSize(job); }
    static cmn::DimDouble getJobOutputSize(const XmlPrint& print, Job job) { return _getJobOutputSize(print, job); }
    static cmn::DimDouble getExtendJobSize(AbXmlArea& area, const XmlLayout& layout, const XmlPrint& print, Job job)
    {
        return _getExtendJobSize(area, layout, print, job);
    }
    // Required job.
    static int getScanPanelNm(Job job) { return _getScanPanelNm(job); }
    static int getFeedPanelNm(Job job) { return _getFeedPanelNm(job); }
    static double getPanelScanOffset(Job job) { return _getPanelScanOffset(job); }
    static double getPanelFeedOffset(Job job) { return _getPanelFeedOffset(job); }
    // One panel (column, row from 1) of a paneled job, and the part of the image it shows.
    static cmn::DimDouble getPanelSize(Job job, int column, int row) { return _getPanelSize(job, column, row); }
    // The same panel measured as the edge size does: one panel's share of the area.
    static cmn::DimDouble getPanelEdgeSize(Job job, int column, int row) { return _getPanelSize(job, column, row); }
    static cmn::DimDouble getDrawImagePanelSize(Job job, int column, int row)
    {
        return _getDrawImagePanelSize(job, column, row);
    }
    static cmn::RectDouble getDrawImagePanelRect(Job job, int column, int row)
    {
        return _getDrawImagePanelRect(job, column, row);
    }
    static cmn::DimDouble getDrawImageJobSize(Job job) { return _getDrawImageJobSize(job); }
    static cmn::RectDouble getDrawImageJobRect(Job job) { return _getDrawImageJobRect(job); }

    // Tiles (tile numbers (column, row) from 1). Required job and tile.
    static cmn::RectDouble getDrawImageTileRect(Job job, Tile tile) { return _getDrawImageTileRect(job, tile); }
    static cmn::DimDouble getDrawImageTileSize(Job job, Tile tile) { return _getDrawImageTileSize(job, tile); }
    static double getTileOverTop(Job job, Tile tile) { return _getTileOverTop(job, tile); }
    static double getTileOverLeft(Job job, Tile tile) { return _getTileOverLeft(job, tile); }
    static double getTileOverBottom(Job job, Tile tile) { return _getTileOverBottom(job, tile); }
    static double getTileOverRight(Job job, Tile tile) { return _getTileOverRight(job, tile); }
    // Empty for a null job or tile.
    static cmn::DimDouble getTileOverlapSize(Job job, Tile tile) { return _getTileOverlapSize(job, tile); }
    static cmn::DimDouble getTileCutlineSize(Job job, Tile tile) { return _getTileCutlineSize(job, tile); }
    // Required job and tile.
    static double getTileExtendTop(Job job, Tile tile) { return _getTileExtendTop(job, tile); }
    static double getTileExtendLeft(Job job, Tile tile) { return _getTileExtendLeft(job, tile); }
    static double getTileExtendBottom(Job job, Tile tile) { return _getTileExtendBottom(job, tile); }
    static double getTileExtendRight(Job job, Tile tile) { return _getTileExtendRight(job, tile); }
    // Empty for a null tile; the job is required.
    static cmn::DimDouble getTileExtendSize(Job job, Tile tile) { return _getTileExtendSize(job, tile); }
    static cmn::DimDouble getTileSize(Job job, Tile tile) { return _getTileSize(job, tile); }

    // A clock whose reading, while not 0, marks a span in which the documents of the jobs do not
    // change (the paint of a viewer, on the thread that paints): the sizes of a job that the
    // other sizes ask for over and over are then worked out once per span and kept. Without a
    // clock, or while it reads 0, every call reads the documents afresh.
    using KeepingClock = quint64 (*)();
    static void setKeepingClock(KeepingClock clock);

    // The duplex quantisation of a height: up to 30 mm gives 30 mm, anything longer the
    // smallest 100 * j + 3 mm (j >= 1) that is not shorter.
    static double quantizeDuplexHeight(double height);
    // The feed between two pieces printed with a form feed between them: before and after
    // margins, the after feed where the model counts it ("O_AfterFeed"), and the model's
    // form-feed margin ("FF_Margin"). Without a model only the margins.
    static double getFormFeedGap(const XmlPrint& print, const AbPropModel* model);

private:
    static cmn::DimDouble _getJobEdgeSize(Job job);
    static cmn::DimDouble _getJobCutlineSize(Job job);
    static cmn::DimDouble _getJobRegMarkSize(Job job);
    static cmn::DimDouble _getJobSize(Job job);
    static cmn::DimDouble _getJobOutputSize(const XmlPrint& print, Job job);
    static cmn::DimDouble _getExtendJobSize(AbXmlArea& area, const XmlLayout& layout, const XmlPrint& print, Job job);
    static int _getScanPanelNm(Job job);
    static int _getFeedPanelNm(Job job);
    static double _getPanelScanOffset(Job job);
    static double _getPanelFeedOffset(Job job);
    static cmn::DimDouble _getPanelSize(Job job, int column, int row);
    static cmn::DimDouble _getDrawImagePanelSize(Job job, int column, int row);
    static cmn::RectDouble _getDrawImagePanelRect(Job job, int column, int row);
    static cmn::DimDouble _getDrawImageJobSize(Job job);
    static cmn::RectDouble _getDrawImageJobRect(Job job);
    static cmn::RectDouble _getDrawImageTileRect(Job job, Tile tile);
    static cmn::DimDouble _getDrawImageTileSize(Job job, Tile tile);
    static double _getTileOverTop(Job job, Tile tile);
    static double _getTileOverLeft(Job job, Tile tile);
    static double _getTileOverBottom(Job job, Tile tile);
    static double _getTileOverRight(Job job, Tile tile);
    static cmn::DimDouble _getTileOverlapSize(Job job, Tile tile);
    static cmn::DimDouble _getTileCutlineSize(Job job, Tile tile);
    static double _getTileExtendTop(Job job, Tile tile);
    static double _getTileExtendLeft(Job job, Tile tile);
    static double _getTileExtendBottom(Job job, Tile tile);
    static double _getTileExtendRight(Job job, Tile tile);
    static cmn::DimDouble _getTileExtendSize(Job job, Tile tile);
    static cmn::DimDouble _getTileSize(Job job, Tile tile);

    static cmn::DimDouble _getCopyBlockSize(Job job);
    static cmn::DimDouble _getPageBlockSize(const XmlPrint& print, Job job);
    static cmn::DimDouble _getPanelingBlockSize(Job job);
    using Side = TileAllowance::Side;
    static double _getTileOver(Job job, Tile tile, Side side);
    static double _getTileExtend(Job job, Tile tile, Side side);
};

} // namespace rip
