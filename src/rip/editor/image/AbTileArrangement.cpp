/*
 * Lays out a tiled job's chosen tiles freely on the print area. Both arrangements collect the
 * tiles and their sizes with printedTiles, work out the start along the feed from the length of
 * the whole block, and let ArrangementRows do the placing, which hands each position back through
 * addTo into the job's position list. With no tiles chosen they return before touching the job.
 */
#include "rip/editor/image/AbTileArrangement.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

namespace {

// The tiles chosen for printing and their full printed sizes, in print order.
struct Tiles
{
    QList<QPoint> numbers;
    QList<cmn::DimDouble> sizes;
};

Tiles printedTiles(const EditJobStructure& job)
{
    Tiles tiles;
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    const XmlEdit::TileListRef list = edit ? edit->getTilePrintTile() : nullptr;
    if (!list)
        return tiles;
    for (const QPoint& tile : *list) {
        tiles.numbers.append(tile);
        tiles.sizes.append(JobSizeCalc::getTileSize(&job, &tile));
    }
    return tiles;
}

// The returned function holds references to the job and the number list, so it must not outlive
// either; both callers use it only within one placing call. Index i must refer to the same tile in
// numbers and sizes.
ArrangementRows::PutOffset addTo(EditJobStructure& job, const QList<QPoint>& numbers)
{
    return [&job, &numbers](qsizetype i, double x, double y) {
        job.getPositionJob().addTile(numbers[i], cmn::PtDouble(x, y));
    };
}

} // namespace

double AbTileArrangement::_getStartFeedOffset(AbXmlArea& area, double extent)
{
    return ArrangementRows::blockStart(area, false, extent);
}

double AbTileArrangement::_getStartScanOffset(AbXmlArea& area, double extent)
{
    return ArrangementRows::blockStart(area, true, extent);
}

void TileArrangeNest::rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, EditJobStructure& job)
{
    const Tiles tiles = printedTiles(job);
    if (tiles.numbers.isEmpty())
        return;
    QList<ArrangementRows::Piece> pieces;
    // The flag is true only for the first piece, because the list is still empty when that piece
    // is built.
    for (const cmn::DimDouble& size : tiles.sizes)
        pieces.append({size, pieces.isEmpty()});
    ArrangementRows::placeRows(area, gaps, pieces,
                               _getStartFeedOffset(area, ArrangementRows::rowsLength(area, gaps, pieces)),
                               addTo(job, tiles.numbers));
}

void TileArrangeSequential::rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, EditJobStructure& job)
{
    const Tiles tiles = printedTiles(job);
    if (tiles.numbers.isEmpty())
        return;
    ArrangementRows::placeColumn(area, gaps, tiles.sizes,
                                 _getStartFeedOffset(area, ArrangementRows::columnLength(gaps, tiles.sizes)),
                                 addTo(job, tiles.numbers));
}

} // namespace rip
