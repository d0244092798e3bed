/*
 * Cuts the work area of a tiled job into columns (scan) and rows (feed), and derives from them the
 * print list, the rotations and the placements of the tiles. The results go into the edit
 * parameters and the job's positions, which setTarget() binds. Both directions run through the
 * same code, told apart by a flag. The print list and the rotations read the stored counts, and
 * the placements read the print list, so after a new division the list comes next and the
 * placements follow it. Errors inside a step end in _guard() and do not reach the caller.
 */
#include "rip/editor/image/TileDelegator.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/AbTileArrangement.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/TilePlaceParam.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <algorithm>
#include <stdexcept>

namespace rip {

namespace {

constexpr int MAX_DIV = XmlEdit::MAX_TILE_DIV;
// Sums of lengths typed with two decimals: a rest below this is no rest.
constexpr double EPSILON = 1e-9;

} // namespace

// One direction of the grid: its stored values and limits.
struct TileDelegator::Axis
{
    bool scan;
    // Has to be the edit's own array, not a copy: _walk() and initDivIntvl() write into it and do
    // not set it again.
    XmlEdit::DoubleArrayRef positions;
    int count;
    double interval;
    double work;  // L
    double area;  // the print area's length in this direction
    // First is the right column or the bottom row, last the left column or the top row. There is
    // no minimum for the last one, which may be as short as the rest leaves it.
    double minFirst, minMiddle;
    double maxFirst, maxMiddle, maxLast;
};

TileDelegator::TileDelegator(AbTileEditPanel* tab)
    : i_pnlTile(tab), i_mmMinTile(LimitLiteral::MIN_TILE_SIZE)
{}

void TileDelegator::setTarget(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                              std::shared_ptr<EditJobStructure> job, std::shared_ptr<TilePlaceParam> place)
{
    i_prmPrint = std::move(print);
    i_prmArea = std::move(area);
    i_strctJob = std::move(job);
    i_prmPlace = std::move(place);
    // The parameter job was moved from and is empty by now, so the member is read. The member also
    // keeps the job alive for the plain pointer i_posJob, which points to an object of the job.
    i_prmEdit = i_strctJob ? i_strctJob->getEditParam() : nullptr;
    i_posJob = i_strctJob ? &i_strctJob->getPositionJob() : nullptr;
}

// Runs a step only with edit parameters bound. Their absence is thrown inside the try, so that it
// takes the same way to the handler as an error of the step. After a failure the caller goes on
// normally, and whatever the step had changed by then stays changed.
void TileDelegator::_guard(const char* what, const std::function<void()>& step)
{
    try {
        if (!i_prmEdit)
            throw std::logic_error(std::string("no tiled job is bound for ") + what);
        step();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// ----- limits

double TileDelegator::_overlap() const
{
    const double o = i_prmEdit ? i_prmEdit->getTileOverlap().value_or(0.0) : 0.0;
    return o > 0 ? o : 0.0;
}

// A result of 0 means that there is no print area to limit the tiles; _walk() then leaves the
// maxima aside.
double TileDelegator::_printLength(bool scan) const
{
    const AbXmlArea::RectRef printArea = i_prmArea ? i_prmArea->queryPrintArea() : nullptr;
    if (!printArea)
        return 0.0;
    return scan ? printArea->getWidth() : printArea->getHeight();
}

namespace {
double side(const XmlEdit* edit, double o, std::optional<bool> (XmlEdit::*flag)() const)
{
    return edit && (edit->*flag)().value_or(false) ? o : 0.0;
}
} // namespace

#define TILE_SIDE(name) side(i_prmEdit.get(), _overlap(), &XmlEdit::getTileOverlap##name)

// An outer row gives up only the overlap on its inner side, a middle row that of both sides. With
// a print length of 300 and an overlap of 5 at top and bottom, the bottom row may reach 295 and a
// middle row 290. Without a print area these maxima are 0 or below, so test the area before using
// them.
double TileDelegator::getMaxFeedBottomDiv() const { return _printLength(false) - TILE_SIDE(Top); }
double TileDelegator::getMaxFeedMiddleDiv() const { return _printLength(false) - (TILE_SIDE(Top) + TILE_SIDE(Bottom)); }
double TileDelegator::getMaxFeedTopDiv() const { return _printLength(false) - TILE_SIDE(Bottom); }
double TileDelegator::getMaxScanRightDiv() const { return _printLength(true) - TILE_SIDE(Left); }
double TileDelegator::getMaxScanMiddleDiv() const { return _printLength(true) - (TILE_SIDE(Left) + TILE_SIDE(Right)); }
double TileDelegator::getMaxScanLeftDiv() const { return _printLength(true) - TILE_SIDE(Right); }
double TileDelegator::getMinFeedBottomDiv() const { return TILE_SIDE(Bottom); }
double TileDelegator::getMinFeedMiddleDiv() const
{
    return TILE_SIDE(Top) > 0 || TILE_SIDE(Bottom) > 0 ? _overlap() : 0.0;
}
double TileDelegator::getMinScanRightDiv() const { return TILE_SIDE(Right); }
double TileDelegator::getMinScanMiddleDiv() const
{
    return TILE_SIDE(Left) > 0 || TILE_SIDE(Right) > 0 ? _overlap() : 0.0;
}

#undef TILE_SIDE

// Although const, this changes the edit: a missing array is created there and a short one is
// lengthened to MAX_DIV entries, which emptyFrom() and the loops over the positions rely on.
TileDelegator::Axis TileDelegator::_axis(bool scan) const
{
    XmlEdit& edit = *i_prmEdit;
    Axis a{};
    a.scan = scan;
    a.positions = scan ? edit.getTileScanPositions() : edit.getTileFeedPositions();
    // Short or missing arrays are never read past their end: they are made whole first.
    if (!a.positions) {
        a.positions = std::make_shared<XmlEdit::DoubleArray>();
        scan ? edit.setTileScanPositions(a.positions) : edit.setTileFeedPositions(a.positions);
    }
    if (a.positions->size() < MAX_DIV)
        a.positions->resize(MAX_DIV);
    a.count = std::clamp(int((scan ? edit.getTileScanDivision() : edit.getTileFeedDivision()).value_or(0)), 0, MAX_DIV);
    a.interval = (scan ? edit.getTileScanInterval() : edit.getTileFeedInterval()).value_or(0.0);
    const XmlEdit::RectRef work = edit.getTileWorkSize();
    a.work = work ? (scan ? work->getWidth() : work->getHeight()) : 0.0;
    a.area = _printLength(scan);
    a.minFirst = scan ? getMinScanRightDiv() : getMinFeedBottomDiv();
    a.minMiddle = scan ? getMinScanMiddleDiv() : getMinFeedMiddleDiv();
    a.maxFirst = scan ? getMaxScanRightDiv() : getMaxFeedBottomDiv();
    a.maxMiddle = scan ? getMaxScanMiddleDiv() : getMaxFeedMiddleDiv();
    a.maxLast = scan ? getMaxScanLeftDiv() : getMaxFeedTopDiv();
    return a;
}

namespace {

void storeCount(XmlEdit& edit, bool scan, int count)
{
    const std::optional<qint32> stored = scan ? edit.getTileScanDivision() : edit.getTileFeedDivision();
    // A count that is missing differs from every number, so it is stored as well.
    if (stored != count)
        scan ? edit.setTileScanDivision(count) : edit.setTileFeedDivision(count);
}

void emptyFrom(XmlEdit::DoubleArray& positions, int count)
{
    for (int i = std::max(count, 0); i < MAX_DIV; ++i)
        positions[i].reset();
}

} // namespace

// Goes through one direction from the first piece, corrects each stored length and stops once the
// sum s reaches L. The count follows from the walk and may grow or shrink: with no limits in the
// way, 60, 50 and 20 in an L of 100 become 60 and 40, and the third entry is emptied. A count of 0
// leaves everything as it is. An L of 0 sets the count to 0, after which a walk does nothing until
// a count is stored again.
void TileDelegator::_walk(bool scan, Walk kind)
{
    Axis a = _axis(scan);
    XmlEdit::DoubleArray& p = *a.positions;
    if (a.count == 0)
        return;
    const double L = a.work;
    const bool limited = a.area > 0;
    int walked = 0;
    double s = 0.0;
    for (int i = 0; L > 0 && i < MAX_DIV && s < L - EPSILON; ++i) {
        const double rest = L - s;
        double h = p[i].value_or(0.0);
        if (i == MAX_DIV - 1) {
            // The last possible row takes the rest as it is.
            h = rest;
        } else {
            if (kind == Walk::DIV_INTERVAL) {
                // The last counted piece takes the rest, and so does a piece added because a limit
                // cut that one. With L = 100 and 30, 30 stored, the third gets 40; if maxLast is
                // 35 and maxMiddle 30, it is cut to 30 and a fourth takes the last 10.
                if (i >= a.count - 1)
                    h = rest;
            } else {
                // Here a short last piece grows to the interval, and further pieces of that size
                // follow. With L = 100, an interval of 40 and 40, 20 stored, the second becomes 40
                // and a third takes the remaining 20, if no limit interferes.
                if (i >= a.count)
                    h = std::min(a.interval, rest);
                else if (i == a.count - 1 && h < a.interval)
                    h = rest <= a.interval ? rest : a.interval;
                // The least size may exceed the rest; the end of the turn then brings the piece
                // back to the rest, so a smaller last tile remains possible.
                h = std::max(h, i_mmMinTile);
            }
            if (i == 0) {
                h = std::max(h, a.minFirst);
                if (limited)
                    h = std::min(h, a.maxFirst);
            } else if (s + h >= L - EPSILON && limited) {
                h = std::min(h, a.maxLast);
            }
            // Tested after the cut to maxLast, because a piece that no longer reaches L has
            // neighbours on both sides and comes under the middle limits. The maximum is applied
            // last and so wins over the minimum.
            if (i > 0 && s + h < L - EPSILON) {
                h = std::max(h, a.minMiddle);
                if (limited)
                    h = std::min(h, a.maxMiddle);
            }
            // Takes off an overshoot and any rounding remainder, so that the lengths add up to L.
            if (s + h >= L - EPSILON)
                h = rest;
        }
        p[i] = h;
        s += h;
        walked = i + 1;
    }
    storeCount(*i_prmEdit, scan, walked);
    emptyFrom(p, walked);
}

// ----- divisions

void TileDelegator::initDivIntvl()
{
    // Cuts both directions anew from the interval and overwrites the stored lengths, without the
    // overlap limits that the crct methods apply. L = 100 with an interval of 30 gives 30, 30, 30
    // and 10.
    _guard("the even division", [this] {
        XmlEdit& edit = *i_prmEdit;
        for (const bool scan : {true, false}) {
            Axis a = _axis(scan);
            XmlEdit::DoubleArray& p = *a.positions;
            const double L = a.work;
            double interval = a.interval;
            // A missing interval reads as 0 too. It becomes the whole length, or the print area's
            // length where that is shorter, and is stored.
            if (interval == 0) {
                interval = a.area > 0 ? std::min(L, a.area) : L;
                scan ? edit.setTileScanInterval(interval) : edit.setTileFeedInterval(interval);
            }
            int count = 0;
            if (L > 0) {
                const double piece = interval > 0 ? interval : L;
                double sum = 0.0;
                for (int i = 0; i < MAX_DIV && sum < L - EPSILON; ++i) {
                    const double rest = L - sum;
                    const double h = i == MAX_DIV - 1 || rest <= piece ? rest : piece;
                    p[i] = h;
                    sum += h;
                    count = i + 1;
                }
            }
            // An empty work length still gets one piece, since at a count of 0 the later walks
            // would do nothing.
            if (count == 0 || !p[0] || *p[0] == 0) {
                p[0] = L;
                scan ? edit.setTileScanInterval(L) : edit.setTileFeedInterval(L);
                count = 1;
            }
            storeCount(edit, scan, count);
            emptyFrom(p, count);
        }
    });
}

void TileDelegator::crctScanDivInterval()
{
    _guard("the column widths", [this] { _walk(true, Walk::DIV_INTERVAL); });
}

void TileDelegator::crctFeedDivInterval()
{
    _guard("the row heights", [this] { _walk(false, Walk::DIV_INTERVAL); });
}

void TileDelegator::crctScanPosition()
{
    _guard("the column positions", [this] { _walk(true, Walk::POSITION); });
}

void TileDelegator::crctFeedPosition()
{
    _guard("the row positions", [this] { _walk(false, Walk::POSITION); });
}

bool TileDelegator::crctWorkSize()
{
    // Tested ahead of _guard(), so that a missing job just gives false and does not go to the
    // exception handler.
    if (!i_strctJob || !i_prmEdit)
        return false;
    bool cut = false;
    _guard("the work area", [this, &cut] {
        const XmlEdit::RectRef r = i_prmEdit->getTileWorkSize();
        const XmlEdit::DimRef scaled = i_prmEdit->getScale();
        if (!r || !scaled)
            return;
        // In a scaled width of 200, a width of 80 at x = 150 is cut to 50. At x = 220 the cut
        // gives 200 - 220 = -20, so the area is moved to x = 200 with a width of 0.
        if (r->getX() + r->getWidth() > scaled->getWidth()) {
            r->setWidth(scaled->getWidth() - r->getX());
            if (r->getWidth() < 0) {
                r->setX(scaled->getWidth());
                r->setWidth(0);
            }
            cut = true;
        }
        if (r->getY() + r->getHeight() > scaled->getHeight()) {
            r->setHeight(scaled->getHeight() - r->getY());
            if (r->getHeight() < 0) {
                r->setY(scaled->getHeight());
                r->setHeight(0);
            }
            cut = true;
        }
    });
    return cut;
}

// ----- print list and rotations

void TileDelegator::crctSelection()
{
    _guard("the print list", [this] {
        XmlEdit& edit = *i_prmEdit;
        XmlEdit::TileListRef list = edit.getTilePrintTile();
        if (!list) {
            list = std::make_shared<XmlEdit::TileList>();
            edit.setTilePrintTile(list);
        }
        const int sd = edit.getTileScanDivision().value_or(0);
        const int fd = edit.getTileFeedDivision().value_or(0);
        const qint32 order = edit.getTilePrintOrder().value_or(XmlEdit::IDX_TILE_PRINT_RB_LT);
        // The list runs row by row, with tile numbers from 1. Two columns and two rows in the
        // order LB_RT give (2,1), (1,1), (2,2), (1,2): columns count down and rows up.
        if (order != XmlEdit::IDX_TILE_PRINT_SPECIFY) {
            const bool rowsUp = order == XmlEdit::IDX_TILE_PRINT_RB_LT || order == XmlEdit::IDX_TILE_PRINT_LB_RT;
            const bool columnsUp = order == XmlEdit::IDX_TILE_PRINT_RB_LT || order == XmlEdit::IDX_TILE_PRINT_RT_LB;
            list->clear();
            for (int r = 0; r < fd; ++r)
                for (int c = 0; c < sd; ++c)
                    list->append(QPoint(columnsUp ? c + 1 : sd - c, rowsUp ? r + 1 : fd - r));
        }
        // Matters for a specified list, which keeps its order and loses just the tiles beyond the
        // grid, such as (3,1) once there are two columns.
        list->removeIf([sd, fd](const QPoint& t) { return t.x() > sd || t.y() > fd; });
    });
}

namespace {
qint32 rotationOf(int column, bool reverseEven)
{
    // The index counts from 0, so an odd index is an even column: index 1 is the second column.
    return reverseEven && column % 2 == 1 ? 180 : 0;
}
} // namespace

void TileDelegator::createTileRotates()
{
    _guard("the tile rotations", [this] {
        XmlEdit& edit = *i_prmEdit;
        const int sd = std::max(0, int(edit.getTileScanDivision().value_or(0)));
        const int fd = std::max(0, int(edit.getTileFeedDivision().value_or(0)));
        const bool reverse = edit.getTileReverseEvenColumn().value_or(false);
        auto table = std::make_shared<XmlEdit::TileRotateTable>();
        // The table is indexed by column, then row. Rotations set for single tiles are lost here;
        // updateTileRotates() keeps them.
        for (int c = 0; c < sd; ++c)
            table->append(XmlEdit::IntArray(fd, rotationOf(c, reverse)));
        edit.setTileRotates(table);
    });
}

void TileDelegator::updateTileRotates()
{
    _guard("the tile rotations", [this] {
        XmlEdit& edit = *i_prmEdit;
        const int sd = std::max(0, int(edit.getTileScanDivision().value_or(0)));
        const int fd = std::max(0, int(edit.getTileFeedDivision().value_or(0)));
        const bool reverse = edit.getTileReverseEvenColumn().value_or(false);
        const XmlEdit::TileRotateTableRef old = edit.getTileRotates();
        const int oldColumns = old ? int(old->size()) : 0;
        const int oldRows = oldColumns > 0 ? int(old->first().size()) : 0;
        auto table = std::make_shared<XmlEdit::TileRotateTable>();
        for (int c = 0; c < sd; ++c) {
            XmlEdit::IntArray column(fd, rotationOf(c, reverse));
            // A tile that was in the old grid keeps its rotation, and a new one keeps the default
            // filled in above. The size of each old column is tested as well, since oldRows comes
            // from the first column alone.
            for (int r = 0; r < fd; ++r)
                if (c < oldColumns && r < oldRows && r < old->at(c).size())
                    column[r] = old->at(c).at(r);
            table->append(column);
        }
        edit.setTileRotates(table);
    });
}

void TileDelegator::processEvenReverse()
{
    _guard("the even-column reverse", [this] {
        XmlEdit& edit = *i_prmEdit;
        const XmlEdit::TileRotateTableRef table = edit.getTileRotates();
        if (!table)
            return;
        const int sd = std::max(0, int(edit.getTileScanDivision().value_or(0)));
        const bool reverse = edit.getTileReverseEvenColumn().value_or(false);
        // Starts at index 1 in steps of two, so the other columns keep their rotations, while
        // single settings in the even columns are overwritten.
        for (int c = 1; c < sd && c < table->size(); c += 2)
            for (std::optional<qint32>& rotation : (*table)[c])
                rotation = rotationOf(c, reverse);
    });
}

// ----- placements

double TileDelegator::getStackGap(const XmlPrint& print, const AbPropModel* model)
{
    return JobSizeCalc::getFormFeedGap(print, model);
}

void TileDelegator::clearPositionTile()
{
    _guard("the tile placements", [this] {
        if (i_posJob)
            i_posJob->clearTile();
    });
}

void TileDelegator::createPositionTile()
{
    _guard("the tile placements", [this] {
        if (!i_posJob)
            return;
        // Cleared before the checks, so that without a print list no placement remains. An error
        // further down does not bring the old ones back.
        i_posJob->clearTile();
        const XmlEdit::TileListRef list = i_prmEdit->getTilePrintTile();
        if (!list)
            return;
        if (i_prmEdit->getTileFreeLocation().value_or(false)) {
            if (!i_prmArea)
                throw std::logic_error("tiles are placed freely without a print area");
            const qint32 policy = i_prmPlace ? i_prmPlace->getAlignPolicy() : TilePlaceParam::IDX_PLCY_NEST;
            const cmn::DimDouble gaps = i_prmPlace ? i_prmPlace->getMargin() : cmn::DimDouble();
            std::unique_ptr<AbTileArrangement> arrangement;
            if (policy == TilePlaceParam::IDX_PLCY_SEQUENTIAL)
                arrangement = std::make_unique<TileArrangeSequential>();
            else
                arrangement = std::make_unique<TileArrangeNest>();
            arrangement->rearrangement(*i_prmArea, gaps, *i_strctJob);
            return;
        }
        const double gap = i_prmPrint ? getStackGap(*i_prmPrint, EditorControler::getInstance().getModelProperty().get()) : 0.0;
        // Each tile starts the gap after the far edge of the one before; its stored offset is
        // that of its anchor, so tiles of unequal height under a centre or terminal policy
        // neither overlap nor drift apart. The first tile's anchor stays at 0.
        double nearEdge = 0.0;
        // With heights 100 and 60, anchors at half height and a gap of 10, the near edge starts at
        // -50 and the first offset is 0. The edge moves on to 60, so the second offset is 60 + 30
        // = 90, and that tile covers 60 to 120.
        bool first = true;
        for (const QPoint& tile : *list) {
            const double height = JobSizeCalc::getTileSize(i_strctJob.get(), &tile).getHeight();
            const double anchor = _feedAnchor(height);
            if (first)
                nearEdge = -anchor;
            first = false;
            i_posJob->addTile(tile, cmn::PtDouble(0.0, nearEdge + anchor));
            nearEdge += height + gap;
        }
    });
}

double TileDelegator::_feedAnchor(double height) const
{
    // The distance from a tile's near edge to its anchor in the feed direction. It is 0 without a
    // print area, and offsets then refer to the near edge.
    return i_prmArea ? ArrangementRows::anchorOffset(*i_prmArea, false, height) : 0.0;
}

void TileDelegator::addPositionTile()
{
    _guard("the tile placements", [this] {
        const XmlEdit::TileListRef list = i_prmEdit->getTilePrintTile();
        if (!i_posJob || !list || list->isEmpty())
            return;
        if (!i_prmArea)
            throw std::logic_error("a tile is placed without a print area");
        // Only the last tile of the list is placed, so it must have been appended before the call
        // and the earlier tiles must already have their placements.
        const QPoint added = list->last();
        const double anchor = _feedAnchor(JobSizeCalc::getTileSize(i_strctJob.get(), &added).getHeight());
        double y = 0.0;
        if (list->size() > 1) {
            // The far edge of the tiles placed so far, by each placement's anchor.
            double farEdge = 0.0;
            // Lets the first edge found count even if it is below 0, where a maximum with the
            // initial 0 would hide it.
            bool any = false;
            for (const PositionTile& placed : i_posJob->getPositions()) {
                const std::optional<QPoint> number = placed.getTileNumber();
                const std::optional<cmn::PtDouble> offset = placed.getOffset();
                if (!number || !offset)
                    continue;
                const double h = JobSizeCalc::getTileSize(i_strctJob.get(), &*number).getHeight();
                // From the anchor back to the near edge, then on by the height: an offset of 90
                // with height 60 and anchor 30 gives 120.
                const double edge = offset->getY() - _feedAnchor(h) + h;
                farEdge = any ? std::max(farEdge, edge) : edge;
                any = true;
            }
            if (i_prmEdit->getTileFreeLocation().value_or(false))
                farEdge += i_prmPlace ? i_prmPlace->getMargin().getHeight() : 0.0;
            else if (i_prmPrint)
                farEdge += getStackGap(*i_prmPrint, EditorControler::getInstance().getModelProperty().get());
            // Matches the stacking in createPositionTile(): after a far edge of 120 and a gap of
            // 10, a tile of height 40 with its anchor at 20 gets 150.
            y = farEdge + anchor;
        }
        i_posJob->addTile(added, cmn::PtDouble(0.0, y));
    });
}

} // namespace rip
