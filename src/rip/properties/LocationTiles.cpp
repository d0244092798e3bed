/*
 * Loads the RIP result of each tile placement at construction, then answers engine queries by tile
 * number. Placements, tile numbers, tile results and media positions are parallel lists read with
 * the index from i_posJob.getTileIndex, so they must keep the same order. Result queries and
 * notify calls reach a tile's XmlRip through _tile, while tiling queries reach the edit document
 * through _editDots. The media positions are filled by _initBound, so tile offsets mean something
 * only after the bound has been computed.
 */
#include "rip/properties/LocationTiles.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/math/SizeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/TileAllowance.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"

#include <QMutexLocker>

#include <utility>

namespace rip {

namespace {
// Writer and readers must agree on this page: notifyTilePrintPlate records plates under it, and
// both clear-plate checks look them up there.
constexpr qint32 TILE_PAGE = 1;
constexpr int JOB_INDEX = 0;
} // namespace

LocationTiles::LocationTiles(std::shared_ptr<LayoutDir> dir) : AbJobLocation(std::move(dir), JOB_INDEX)
{
    i_posTile_v = i_posJob.getPositions();
    for (qsizetype i = 0; i < i_posTile_v.size(); ++i) {
        const QPoint number = i_posJob.getTileNumber(int(i));
        std::shared_ptr<XmlRip> tile = _getTileInfo(number.x(), number.y());
        // Stopping here keeps null entries out of i_infTile_v, which is why the bound and
        // composition code dereference its elements without a check.
        if (!tile)
            cmn::ExceptionUtil::abnormalReturn(cmn::MessageFormat::format(
                QStringLiteral("No readable RIP result of tile {0}, {1} [{2}]"), number.x(), number.y(),
                _getJobFolder()));
        i_ptTileNm_v.append(number);
        i_infTile_v.append(std::move(tile));
    }
    // Has to follow the loop, because the check walks i_infTile_v. The base constructor could not
    // do this step, since this class's lists and override do not exist yet while it runs.
    QMutexLocker lock(&i_lock);
    _checkSpecialColorComposition();
}

LocationTiles::~LocationTiles() = default;

// The pointer is borrowed: i_infTile_v keeps ownership, and callers must neither delete it nor
// keep it beyond this object's life.
XmlRip* LocationTiles::_tile(qint32 c, qint32 r) const
{
    const int i = i_posJob.getTileIndex(c, r);
    return i >= 0 && i < i_infTile_v.size() ? i_infTile_v.at(i).get() : nullptr;
}

// Runs the query on the tile's result and converts the answer to R, or returns "none" when the
// number names no placement. R also follows from the type of "none" unless the caller spells it
// out.
template <class R, class F>
R LocationTiles::_ask(qint32 c, qint32 r, R none, F query) const
{
    XmlRip* tile = _tile(c, r);
    return tile ? R(query(*tile)) : none;
}

// ---------------------------------------------------------------- bound

void LocationTiles::_initBound(qint32 scanDpi, qint32 feedDpi)
{
    // One rectangle per placement, in list order, so that the positions _unite writes to
    // i_posAbs_v can be read with the tile index. A placement without an offset counts as lying at
    // 0, 0.
    QList<QRect> pieces;
    for (qsizetype i = 0; i < i_posTile_v.size(); ++i)
        pieces.append(_getAbsoluteJobRect(scanDpi, feedDpi,
                                          i_posTile_v.at(i).getOffset().value_or(cmn::PtDouble(0.0, 0.0)),
                                          _getEditedSize(*i_infTile_v.at(i))));
    // The positions are relative to the united rectangle: tiles starting at 100 and 400 across are
    // stored as 0 and 300. Centring afterwards shifts the bound as a whole, so these distances
    // stay valid.
    QRect bound = _unite(pieces, i_posAbs_v);
    // Tiled layouts have no duplex variant.
    _centeringScanBound(bound, scanDpi);
    i_rctBound = bound;
}

// Uses neither i_rctBound nor i_posAbs_v, so it can be called before the job's bound exists and
// leaves that bound untouched.
QRect LocationTiles::_getTileBound(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    const int i = i_posJob.getTileIndex(c, r);
    // The index is looked up here instead of through _tile because both the placement and the
    // result are needed for the same tile.
    if (i < 0 || i >= i_infTile_v.size()) return QRect(0, 0, 0, 0);
    // Only the tile's scan offset counts for its own rectangle.
    cmn::PtDouble offset = i_posTile_v.at(i).getOffset().value_or(cmn::PtDouble(0.0, 0.0));
    offset.setY(0.0);
    QRect rect = _getAbsoluteJobRect(scanDpi, feedDpi, offset, _getEditedSize(*i_infTile_v.at(i)));
    // Each tile is centred on its own.
    _centeringScanBound(rect, scanDpi);
    return rect;
}

// This query and the three after it each read one value of a freshly built rectangle. Their
// answers fit together only when all four are asked with the same pair of resolutions.
qint32 LocationTiles::queryTileBoundX(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    return _getTileBound(scanDpi, feedDpi, c, r).x();
}
qint32 LocationTiles::queryTileBoundY(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    return _getTileBound(scanDpi, feedDpi, c, r).y();
}
qint32 LocationTiles::queryTileBoundScan(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    return _getTileBound(scanDpi, feedDpi, c, r).width();
}
qint32 LocationTiles::queryTileBoundFeed(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    return _getTileBound(scanDpi, feedDpi, c, r).height();
}

// The resolution argument is ignored: the stored position is in dots at the resolutions with which
// the bound was computed.
qint32 LocationTiles::queryTileOffsetScan(qint32, qint32 c, qint32 r)
{
    QMutexLocker lock(&i_lock);
    const int i = i_posJob.getTileIndex(c, r);
    return i >= 0 && i < i_posAbs_v.size() ? i_posAbs_v.at(i).x() : 0;
}

qint32 LocationTiles::queryTileOffsetFeed(qint32, qint32 c, qint32 r)
{
    QMutexLocker lock(&i_lock);
    const int i = i_posJob.getTileIndex(c, r);
    return i >= 0 && i < i_posAbs_v.size() ? i_posAbs_v.at(i).y() : 0;
}

// ---------------------------------------------------------------- tile list

qint32 LocationTiles::queryTileCounts() { return i_posJob.queryTileCounts(); }

// Entry i here and entry i of queryTileFeeds describe the same tile. Placements (2, 1) and (1, 1)
// give columns 2, 1 and rows 1, 1, so a number repeats when tiles share a column or row.
QList<qint32> LocationTiles::queryTileScans()
{
    QList<qint32> columns;
    for (const QPoint& number : i_ptTileNm_v) columns.append(number.x());
    return columns;
}

QList<qint32> LocationTiles::queryTileFeeds()
{
    QList<qint32> rows;
    for (const QPoint& number : i_ptTileNm_v) rows.append(number.y());
    return rows;
}

// ---------------------------------------------------------------- composition

void LocationTiles::_checkSpecialColorComposition()
{
    QList<qint32> inks;
    // Comes first because it supplies the ink list that the loop compares plates with, and it may
    // end the check altogether.
    if (!_beginCompositionCheck(inks)) return;
    _addEditFlags(i_prmEdit.get());
    // One tile with a clear plate decides for the whole job, as the loop can set i_bClearPrint but
    // not reset it. With both flags set, further tiles could change nothing, so the walk ends
    // early.
    for (qsizetype i = 0; i < i_infTile_v.size() && !_isBothFlags(); ++i)
        if (_isClearPlatePrinted(_getPagePlate(*i_infTile_v.at(i), TILE_PAGE), inks)) i_bClearPrint = true;
}

// A number without a placement counts as having no clear plate.
bool LocationTiles::_checkClearPlate(qint32 c, qint32 r)
{
    const XmlRip* tile = _tile(c, r);
    return tile && _checkClearPlateRecord(_getPagePlate(*tile, TILE_PAGE));
}

qint32 LocationTiles::queryTileClearPlate(qint32 c, qint32 r) { return _checkClearPlate(c, r) ? ON : OFF; }

// ---------------------------------------------------------------- tile RIP results

QString LocationTiles::queryTileBinaryFilePath(qint32 c, qint32 r)
{
    // The tile's result holds just the file name; the job folder is joined to it at each query.
    return _ask(c, r, QString(), [this](const XmlRip& t) { return _filePath(_getJobFolder(), t.queryTileBinaryFileName()); });
}
QString LocationTiles::queryTileCmykFilePath(qint32 c, qint32 r)
{
    return _ask(c, r, QString(), [this](const XmlRip& t) { return _filePath(_getJobFolder(), t.queryTileCmykFileName()); });
}
QString LocationTiles::queryTileCutFilePath(qint32 c, qint32 r)
{
    return _ask(c, r, QString(), [this](const XmlRip& t) { return _filePath(_getJobFolder(), t.queryTileCutFileName()); });
}
QString LocationTiles::queryTileCpsiLogFilePath(qint32 c, qint32 r)
{
    return _ask(c, r, QString(), [this](const XmlRip& t) { return _filePath(_getJobFolder(), t.queryCpsiLogFileName()); });
}
qint64 LocationTiles::queryTileBinaryFileSize(qint32 c, qint32 r)
{
    // The explicit qint64 matters: the plain 0 would otherwise make R an int, and a file size of 2
    // GiB or more would not fit.
    return _ask<qint64>(c, r, 0, [](const XmlRip& t) { return t.queryBinaryFileSize(); });
}
qint64 LocationTiles::queryTileCmykFileSize(qint32 c, qint32 r)
{
    return _ask<qint64>(c, r, 0, [](const XmlRip& t) { return t.queryCmykFileSize(); });
}
qint64 LocationTiles::queryTileCutFileSize(qint32 c, qint32 r)
{
    return _ask<qint64>(c, r, 0, [](const XmlRip& t) { return t.queryCutFileSize(); });
}
qint32 LocationTiles::queryTileEditedScanSize(qint32 c, qint32 r)
{
    return _ask<qint32>(c, r, 0, [](const XmlRip& t) { return t.queryEditedScanSize(); });
}
qint32 LocationTiles::queryTileEditedFeedSize(qint32 c, qint32 r)
{
    return _ask<qint32>(c, r, 0, [](const XmlRip& t) { return t.queryEditedFeedSize(); });
}
qint32 LocationTiles::queryTileExpandOffsetScanSize(qint32 c, qint32 r)
{
    return _ask<qint32>(c, r, 0, [](const XmlRip& t) { return t.queryExpandOffsetScanSize(); });
}
qint32 LocationTiles::queryTileExpandOffsetFeedSize(qint32 c, qint32 r)
{
    return _ask<qint32>(c, r, 0, [](const XmlRip& t) { return t.queryExpandOffsetFeedSize(); });
}

// Writes to the same XmlRip object that queryTileBinaryFileSize reads; the other size reports are
// paired with their queries in the same way.
void LocationTiles::notifyTileBinaryFileSize(qint32 c, qint32 r, qint64 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyBinaryFileSize(size);
}
void LocationTiles::notifyTileCmykFileSize(qint32 c, qint32 r, qint64 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyCmykFileSize(size);
}
void LocationTiles::notifyTileCutFileSize(qint32 c, qint32 r, qint64 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyCutFileSize(size);
}
void LocationTiles::notifyTileEditedScanSize(qint32 c, qint32 r, qint32 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyEditedScanSize(size);
}
void LocationTiles::notifyTileEditedFeedSize(qint32 c, qint32 r, qint32 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyEditedFeedSize(size);
}
void LocationTiles::notifyTileExpandOffsetScanSize(qint32 c, qint32 r, qint32 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyExpandOffsetScanSize(size);
}
void LocationTiles::notifyTileExpandOffsetFeedSize(qint32 c, qint32 r, qint32 size)
{
    if (XmlRip* t = _tile(c, r)) t->notifyExpandOffsetFeedSize(size);
}
void LocationTiles::notifyTileInkUsed(qint32 c, qint32 r, qint32 inkCode, qint32 amount)
{
    if (XmlRip* t = _tile(c, r)) t->notifyInkUsed(inkCode, amount);
}

// Takes i_lock, which the constructor also holds while the composition check reads the plates.
// Recording a plate does not refresh i_bClearPrint; that takes another composition check.
void LocationTiles::notifyTilePrintPlate(qint32 c, qint32 r, qint32 inkCode, bool printed)
{
    QMutexLocker lock(&i_lock);
    if (XmlRip* t = _tile(c, r)) t->notifyPrintPlate(TILE_PAGE, inkCode, printed);
}

// ---------------------------------------------------------------- tiling from the edit document

qint32 LocationTiles::queryTileScanPosition(qint32 c0, qint32 r0, qint32 dpi)
{
    // The first argument of _editDots tells whether the length runs along the feed: true applies
    // the feed-distance correction, false leaves the value as it is. Each new query has to pick
    // the flag that suits its direction.
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileScanPosition(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileScanSize(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileScanSize(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileFeedPosition(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileFeedPosition(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileFeedSize(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileFeedSize(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileImageScanPosition(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileImageScanPosition(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileImageFeedPosition(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileImageFeedPosition(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileImageScanSize(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileImageScanSize(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileImageFeedSize(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileImageFeedSize(c0, r0, dpi); });
}
qint32 LocationTiles::_allowanceDots(qint32 c0, qint32 r0, qint32 dpi, TileAllowance::Side side)
{
    // Room at the top and bottom is measured along the feed and so gets corrected; room at the
    // left and right is not.
    const bool feed = side == TileAllowance::Side::Top || side == TileAllowance::Side::Bottom;
    return _editDots(feed, [&](const XmlEdit& e) {
        // TileAllowance takes 1-based tile numbers, so the 0-based pair is raised by one: (0, 0)
        // asks for tile (1, 1). It answers a length, which is converted to dots at the given
        // resolution.
        return cmn::SizeCalc::dot(TileAllowance::corners(e, QPoint(c0 + 1, r0 + 1), side), double(dpi));
    });
}
qint32 LocationTiles::queryTileAllowanceTop(qint32 c0, qint32 r0, qint32 dpi)
{
    return _allowanceDots(c0, r0, dpi, TileAllowance::Side::Top);
}
qint32 LocationTiles::queryTileAllowanceLeft(qint32 c0, qint32 r0, qint32 dpi)
{
    return _allowanceDots(c0, r0, dpi, TileAllowance::Side::Left);
}
qint32 LocationTiles::queryTileAllowanceBottom(qint32 c0, qint32 r0, qint32 dpi)
{
    return _allowanceDots(c0, r0, dpi, TileAllowance::Side::Bottom);
}
qint32 LocationTiles::queryTileAllowanceRight(qint32 c0, qint32 r0, qint32 dpi)
{
    return _allowanceDots(c0, r0, dpi, TileAllowance::Side::Right);
}
// The width is a constant in millimetres, so the edit document passed to the lambda is not used.
// The feed variant starts from the same constant but is corrected.
qint32 LocationTiles::queryTileCornerMarkScanWidth(qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit&) { return cmn::SizeCalc::dot(TileAllowance::MARK_WIDTH_MM, double(dpi)); });
}
qint32 LocationTiles::queryTileCornerMarkFeedWidth(qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit&) { return cmn::SizeCalc::dot(TileAllowance::MARK_WIDTH_MM, double(dpi)); });
}
qint32 LocationTiles::queryTileCornerScanIn(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileCornerScanIn(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileCornerScanOut(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileCornerScanOut(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileCornerFeedIn(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileCornerFeedIn(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileCornerFeedOut(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileCornerFeedOut(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileRotatedScaleScan(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileRotatedScaleScan(c0, r0, dpi); });
}
qint32 LocationTiles::queryTileRotatedScaleFeed(qint32 c0, qint32 r0, qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileRotatedScaleFeed(c0, r0, dpi); });
}
// Takes the resolution first and a 1-based tile number, unlike the queries with c0 and r0. The
// edit document counts from 0, so tile (1, 1) is read there as (0, 0).
qint32 LocationTiles::queryTileRippedScanSize(qint32 dpi, qint32 c, qint32 r)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileScanSize(c - 1, r - 1, dpi); });
}
qint32 LocationTiles::queryTileRippedFeedSize(qint32 dpi, qint32 c, qint32 r)
{
    // Passes false although this is a feed length, so the answer is uncorrected; queryTileFeedSize
    // gives the corrected length of the same tile.
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileFeedSize(c - 1, r - 1, dpi); });
}
qint32 LocationTiles::queryTileOverlapScan(qint32 dpi)
{
    return _editDots(false, [&](const XmlEdit& e) { return e.queryTileOverlapScan(dpi); });
}
// The overlap takes no tile number, as one value serves the whole job. With a correction factor of
// 1.01, an overlap of 100 dots comes out as 101 here, while the scan overlap would stay at 100.
qint32 LocationTiles::queryTileOverlapFeed(qint32 dpi)
{
    return _editDots(true, [&](const XmlEdit& e) { return e.queryTileOverlapFeed(dpi); });
}

} // namespace rip
