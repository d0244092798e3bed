/*
 * Computes the room that a job, its copies, pages, panels and tiles take, with width along the
 * scan and height along the feed. The sizes build on each other: the edge size grows by cutline,
 * register marks and label lines into the job size, which the blocks, panel counts and offsets
 * then multiply or divide. Tiles follow a chain of their own, from the image rectangle through
 * cutline and extension to the full size. The base sizes and panel numbers are kept for one span
 * of an optional clock; without a clock each call works them out afresh.
 */
#include "rip/editor/image/JobSizeCalc.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/SpanStore.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/logging/ProgramLoggers.h"
#include "cmn/logging/Logger.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

#include <stdexcept>
#include <algorithm>
#include <limits>
#include <typeinfo>

namespace rip {

namespace {

constexpr qint32 PANEL_OFF = 0;
// Pattern B drops every even column along the feed by the feed offset.
constexpr qint32 PANEL_PATTERN_B = 2;
// Pattern C shifts every even row along the scan by the scan offset.
constexpr qint32 PANEL_PATTERN_C = 3;
constexpr qint32 PANEL_SEAL = 4;
constexpr qint32 DUPLEX_RECTO = 1;
// Taken off the extension of each tile side when the cutline is printed, see _getTileExtend.
constexpr double CUTLINE_TILE_TRIM_MM = 0.2;

// The local shared_ptr ends with this call, so the reference holds only as long as the job goes on
// holding its edit document. A null job or a job without a document throws std::invalid_argument.
const XmlEdit& editOf(JobSizeCalc::Job job)
{
    if (job == nullptr)
        throw std::invalid_argument("a job size needs its job");
    const std::shared_ptr<XmlEdit> edit = job->getEditParam();
    if (!edit)
        throw std::invalid_argument("a job size needs the job's edit document");
    return *edit;
}

// Throws on null, so functions that accept a missing tile have to test for it before they get
// here.
const QPoint& tileOf(JobSizeCalc::Tile tile)
{
    if (tile == nullptr)
        throw std::invalid_argument("a tile size needs its tile number");
    return *tile;
}

// A stored count per row (copies, pages or seals); below 1 (a stored 0, or the 0 pages per row
// of a nested job with no printed page) it counts as 1.
int perRow(const std::optional<qint32>& stored)
{
    // A missing value counts as 1 without the warning below; only a stored value under 1 is
    // logged.
    const int n = stored.value_or(1);
    if (n >= 1)
        return n;
    if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
        log->warning(QStringLiteral("A count per row of %1 is taken as 1.").arg(n));
    return 1;
}

// ceil(a / b) of two whole numbers, b at least 1.
int ceilDiv(int a, int b)
{
    // Quotient and remainder are used because the sum in (a + b - 1) / b could overflow for a
    // large a. 5 over 2 gives 2 + 1 = 3, and 4 over 2 gives 2.
    b = std::max(b, 1);
    return a / b + (a % b != 0 ? 1 : 0);
}

// The larger of two values; on a tie the second.
double largerOr(double a, double b)
{
    return a > b ? a : b;
}

// The label lines lengthen a size along the feed.
double labelHeight(const XmlEdit& edit)
{
    if (!edit.getLabelPrint().value_or(false))
        return 0.0;
    // A label size of 4 with 2 lines adds 8; a missing size or line count adds nothing.
    return edit.getLabelSize().value_or(0.0) * edit.getPrintLabelStringLine().value_or(0);
}

// Gives null when there is no model controller; getFormFeedGap then leaves out the model's share.
std::shared_ptr<AbPropModel> modelOf(const XmlEdit& edit)
{
    const AbModelControler* models = Controlers::getModelControler();
    return models ? models->getModelProperty(edit.getPrinterNo()) : nullptr;
}

// The panels of one axis that fill an area with a job of that size: the area over the size,
// truncated, plus one for a part left over and, where every other line is shifted by the
// offset, one more for the shifted line's part. A job of no size (or of a size that is not a
// number) fills no panel, and a count at the integer limit stays there.
template <class Offset>
int panelCount(double area, double size, bool shifted, Offset offset)
{
    // Written as a negation because every comparison with NaN is false, so NaN ends here together
    // with zero and negative sizes.
    if (!(size > 0.0))
        return 0;
    constexpr int most = std::numeric_limits<int>::max();
    // An area of 100 with a size of 30 gives 3, and since 3 * 30 = 90 leaves a part over, the
    // count becomes 4.
    int count = cmn::NumUtil::toInt(area / size);
    if (count < most && count * size < area)
        ++count;
    // The shifted line starts with a part as wide as the offset, followed by whole panels. In the
    // same example an offset of 15 reaches 3 * 30 + 15 = 105 and 4 panels are enough, while an
    // offset of 5 reaches only 95 and a fifth is needed.
    if (shifted && count < most && (count - 1) * size + offset() < area)
        ++count;
    return count;
}

// The job sizes that the other sizes ask for over and over, kept for one span of the keeping
// clock on the thread that reads it.
enum class Kept : quint8 { JobSize, EdgeSize, ScanPanels, FeedPanels, ScanOffset, FeedOffset };

// A plain pointer without a lock, so it has to be set before other threads start to ask for sizes.
JobSizeCalc::KeepingClock c_keepingClock = nullptr;

// Span 0 means that nothing is kept. A null job skips the clock as well, and the work itself then
// decides whether null gives an empty size or throws.
template <class Work>
cmn::DimDouble keptSize(Kept what, JobSizeCalc::Job job, Work work)
{
    const quint64 span = c_keepingClock != nullptr && job != nullptr ? c_keepingClock() : 0;
    if (span == 0)
        return work();
    // The store is per thread, so it needs no lock. Its number of slots is taken from FeedOffset,
    // which therefore has to stay the last value of Kept.
    thread_local SpanStore<cmn::DimDouble, int(Kept::FeedOffset) + 1> t_kept;
    return t_kept.get(span, int(what), job, work);
}

// Carries a single number in the width of a size so that it can share the same store. A double
// holds every 32-bit integer exactly, so panel counts come back unchanged.
template <class Work>
double keptNumber(Kept what, JobSizeCalc::Job job, Work work)
{
    return keptSize(what, job, [&] { return cmn::DimDouble(double(work()), 0.0); }).getWidth();
}

} // namespace

// A null clock turns the keeping off.
void JobSizeCalc::setKeepingClock(KeepingClock clock)
{
    c_keepingClock = clock;
}

// Without a model the gap is just the margins before and after. With one, the after feed counts
// only if the model has that option, and the model's own margin is added in either case.
double JobSizeCalc::getFormFeedGap(const XmlPrint& print, const AbPropModel* model)
{
    double gap = print.getBeforeMargin().value_or(0.0) + print.getAfterMargin().value_or(0.0);
    if (model) {
        if (model->getBoolean(QString::fromLatin1(AbPropModel::O_AFTER_FEED)))
            gap += print.getAfterFeed().value_or(0.0);
        gap += model->getDouble(QString::fromLatin1(AbPropModel::FF_MARGIN));
    }
    return gap;
}

// Rounds a height up to the steps 30, 103, 203, 303 and so on. A height of 20 gives 30, 50 gives
// 103, 102 still fits 103, and 104 goes on to 203.
double JobSizeCalc::quantizeDuplexHeight(double height)
{
    const qint32 q = cmn::NumUtil::toInt(height / 100.0);
    const double m = height - 100.0 * q;
    // Below 100 the limit is the 30 of the first step, from 100 on it is the 3 that each later
    // step has above its hundreds. The sum is made in 64 bits because q may be at the integer
    // limit.
    const qint64 k = (q > 0 ? m > 3.0 : m > 30.0) ? qint64(q) + 2 : qint64(q) + 1;
    return k > 1 ? 100.0 * double(k - 1) + 3.0 : 30.0;
}

// The innermost size, on which the cutline and register mark sizes build. A null job gives an
// empty size here, whereas a job without its edit document throws.
cmn::DimDouble JobSizeCalc::_getJobEdgeSize(Job job)
{
    return keptSize(Kept::EdgeSize, job, [&]() -> cmn::DimDouble {
        if (job == nullptr)
            return {};
        const XmlEdit& edit = editOf(job);
        return {edit.calcExtendedScanMm(), edit.calcExtendedFeedMm()};
    });
}

cmn::DimDouble JobSizeCalc::_getJobCutlineSize(Job job)
{
    cmn::DimDouble size = _getJobEdgeSize(job);
    if (job != nullptr && editOf(job).getPrintCutline().value_or(false)) {
        size.setWidth(size.getWidth() + CUTLINE_ROOM_MM);
        size.setHeight(size.getHeight() + CUTLINE_ROOM_MM);
    }
    return size;
}

cmn::DimDouble JobSizeCalc::_getJobRegMarkSize(Job job)
{
    cmn::DimDouble size = _getJobEdgeSize(job);
    if (job != nullptr && editOf(job).queryRegisterMarkShape() != 0) {
        // The mark size counts twice, once for each of two opposite sides: marks of 5 add 10 to
        // both width and height.
        const double marks = 2.0 * editOf(job).getRegisterMarkSize().value_or(0.0);
        size.setWidth(size.getWidth() + marks);
        size.setHeight(size.getHeight() + marks);
    }
    return size;
}

// Cutline and register marks share the same room around the edge size, so each axis takes the
// larger of the two and not their sum. The label lines are added afterwards, to the height alone.
// A null job throws.
cmn::DimDouble JobSizeCalc::_getJobSize(Job job)
{
    return keptSize(Kept::JobSize, job, [&]() -> cmn::DimDouble {
        const XmlEdit& edit = editOf(job);
        const cmn::DimDouble cut = _getJobCutlineSize(job);
        const cmn::DimDouble marks = _getJobRegMarkSize(job);
        return {largerOr(cut.getWidth(), marks.getWidth()), largerOr(cut.getHeight(), marks.getHeight()) + labelHeight(edit)};
    });
}

// 5 copies at 2 per row make 3 rows: 2 widths with 1 scan gap, by 3 heights with 2 feed gaps. The
// width always covers the full count per row, even when there are fewer copies than that.
cmn::DimDouble JobSizeCalc::_getCopyBlockSize(Job job)
{
    const XmlEdit& edit = editOf(job);
    const cmn::DimDouble one = _getJobSize(job);
    const int n = edit.getDuplicateCount().value_or(1);
    const int c = perRow(edit.getDuplicateScanCount());
    const int r = ceilDiv(n, c);
    return {c * one.getWidth() + (c - 1) * edit.getDuplicateMarginScan().value_or(0.0),
            r * one.getHeight() + (r - 1) * edit.getDuplicateMarginFeed().value_or(0.0)};
}

cmn::DimDouble JobSizeCalc::_getPageBlockSize(const XmlPrint& print, Job job)
{
    const XmlEdit& edit = editOf(job);
    const cmn::DimDouble one = _getJobSize(job);
    const int pages = int(job->getPrintPages(print).size());
    // Nested pages fill a grid of their own, and the copy settings are not read at all.
    if (edit.getPageNest().value_or(false)) {
        const int c = perRow(edit.getPageScanCount());
        const int r = ceilDiv(pages, c);
        return {c * one.getWidth() + (c - 1) * edit.getPageMarginScan().value_or(0.0),
                r * one.getHeight() + (r - 1) * edit.getPageMarginFeed().value_or(0.0)};
    }
    // Without nesting the pages follow each other along the feed, each with its own rows of
    // copies. 3 pages of 4 copies at 2 per row give 6 job heights, 3 copy gaps and 2 page gaps.
    const int copies = edit.getDuplicateCount().value_or(1);
    const int c = perRow(edit.getDuplicateScanCount());
    const int r = ceilDiv(copies, c);
    double scanGaps = 0.0;
    double feedGapsPerPage = 0.0;
    if (copies > 1) {
        scanGaps = (c - 1) * edit.getDuplicateMarginScan().value_or(0.0);
        feedGapsPerPage = (r - 1) * edit.getDuplicateMarginFeed().value_or(0.0);
    }
    double pageGap = edit.getPageMarginFeed().value_or(0.0);
    // With a form feed after every page, its gap takes the place of the page margin and is not
    // added to it.
    if (print.getSendFfEveryPage().value_or(false)) {
        // The temporary shared_ptr lives to the end of this statement, so the raw pointer is good
        // for the whole call.
        pageGap = getFormFeedGap(print, modelOf(edit).get());
    }
    return {c * one.getWidth() + scanGaps,
            (r * pages) * one.getHeight() + pages * feedGapsPerPage + (pages - 1) * pageGap};
}

cmn::DimDouble JobSizeCalc::_getPanelingBlockSize(Job job)
{
    const XmlEdit& edit = editOf(job);
    // For types other than seal the panel area itself is the block, whatever number of panels
    // fills it.
    if (edit.getPanelType().value_or(PANEL_OFF) != PANEL_SEAL)
        return {edit.getPanelScanSize().value_or(0.0), edit.getPanelFeedSize().value_or(0.0)};
    const cmn::DimDouble one = _getJobSize(job);
    const int seals = edit.getSealCounts().value_or(1);
    int c = perRow(edit.getSealScanCounts());
    const int r = ceilDiv(seals, c);
    // A single row is only as wide as its seals: 3 seals at 5 per row take 3 widths and 2 gaps,
    // not 5 widths.
    if (r == 1)
        c = seals;
    return {c * one.getWidth() + (c - 1) * edit.getSealMarginScan().value_or(0.0),
            r * one.getHeight() + (r - 1) * edit.getSealMarginFeed().value_or(0.0)};
}

cmn::DimDouble JobSizeCalc::_getJobOutputSize(const XmlPrint& print, Job job)
{
    if (job == nullptr)
        return {};
    const XmlEdit& edit = editOf(job);
    // The order of these tests decides which setting wins: a page count other than 1 comes before
    // copies, and copies come before panels.
    if (job->getPages() != 1)
        return _getPageBlockSize(print, job);
    if (edit.getDuplicateCount().value_or(1) > 1)
        return _getCopyBlockSize(job);
    if (edit.getPanelType().value_or(PANEL_OFF) != PANEL_OFF)
        return _getPanelingBlockSize(job);
    return _getJobSize(job);
}

// Only a recto layout is extended: its width grows to that of the duplex print area if that is
// wider, and its height goes up to a duplex step. The reference cast throws std::bad_cast for an
// area that is not roll media.
cmn::DimDouble JobSizeCalc::_getExtendJobSize(AbXmlArea& area, const XmlLayout& layout, const XmlPrint& print,
                                              Job job)
{
    cmn::DimDouble size = _getJobOutputSize(print, job);
    if (job == nullptr || layout.getDuplexPrint().value_or(0) != DUPLEX_RECTO)
        return size;
    // Only roll media print both sides: the editor of a flatbed layout never keeps a duplex
    // value, so any other area here is a caller's error.
    XmlAreaV& roll = dynamic_cast<XmlAreaV&>(area);
    const std::shared_ptr<cmn::RectDouble> duplex = roll.queryDuplexPrintArea();
    const double duplexWidth = duplex ? duplex->getWidth() : 0.0;
    size.setWidth(duplexWidth > size.getWidth() ? duplexWidth : size.getWidth());
    size.setHeight(quantizeDuplexHeight(size.getHeight()));
    return size;
}

// For seals this is the number of columns really used, so 3 seals at 5 per row give 3. Otherwise
// the panels are counted over the scan size of the area, and the offset is asked for only in
// pattern C.
int JobSizeCalc::_getScanPanelNm(Job job)
{
    return int(keptNumber(Kept::ScanPanels, job, [&]() -> int {
        const XmlEdit& edit = editOf(job);
        const qint32 type = edit.getPanelType().value_or(PANEL_OFF);
        if (type == PANEL_SEAL) {
            const int seals = edit.getSealCounts().value_or(1);
            const int columns = perRow(edit.getSealScanCounts());
            return seals < columns ? seals : columns;
        }
        const double area = edit.getPanelScanSize().value_or(0.0);
        if (area == 0.0)
            return 0;
        return panelCount(area, _getJobSize(job).getWidth(), type == PANEL_PATTERN_C,
                          [&] { return _getPanelScanOffset(job); });
    }));
}

// The counterpart along the feed: seals give their number of rows, and here pattern B is the one
// that needs the offset.
int JobSizeCalc::_getFeedPanelNm(Job job)
{
    return int(keptNumber(Kept::FeedPanels, job, [&]() -> int {
        const XmlEdit& edit = editOf(job);
        const qint32 type = edit.getPanelType().value_or(PANEL_OFF);
        if (type == PANEL_SEAL)
            return ceilDiv(edit.getSealCounts().value_or(1), perRow(edit.getSealScanCounts()));
        const double area = edit.getPanelFeedSize().value_or(0.0);
        if (area == 0.0)
            return 0;
        return panelCount(area, _getJobSize(job).getHeight(), type == PANEL_PATTERN_B,
                          [&] { return _getPanelFeedOffset(job); });
    }));
}

// The offset is the child over mother share of the job width, so 1 over 3 of a width of 90 is 30.
// A missing child gives no offset.
double JobSizeCalc::_getPanelScanOffset(Job job)
{
    return keptNumber(Kept::ScanOffset, job, [&]() -> double {
        if (job == nullptr)
            return 0.0;
        const XmlEdit& edit = editOf(job);
        return _getJobSize(job).getWidth() * edit.getPanelOffsetChild().value_or(0) /
               double(edit.getPanelOffsetMother().value_or(1));
    });
}

double JobSizeCalc::_getPanelFeedOffset(Job job)
{
    return keptNumber(Kept::FeedOffset, job, [&]() -> double {
        if (job == nullptr)
            return 0.0;
        const XmlEdit& edit = editOf(job);
        return _getJobSize(job).getHeight() * edit.getPanelOffsetChild().value_or(0) /
               double(edit.getPanelOffsetMother().value_or(1));
    });
}

// Column and row count from 1, which makes the second line the first shifted one. A seal is always
// a whole job, and an area without panels gives an empty size.
cmn::DimDouble JobSizeCalc::_getPanelSize(Job job, int column, int row)
{
    if (job == nullptr)
        return {};
    const XmlEdit& edit = editOf(job);
    const qint32 type = edit.getPanelType().value_or(PANEL_OFF);
    const cmn::DimDouble one = _getJobSize(job);
    if (type == PANEL_SEAL)
        return one;
    const int columns = _getScanPanelNm(job);
    const int rows = _getFeedPanelNm(job);
    if (columns == 0 || rows == 0)
        return {};
    // One axis: the last panel takes what is left of the area; a shifted (pattern C) row or a
    // dropped (pattern B) column starts with the part before the offset.
    const auto side = [](bool shifted, int at, int count, double area, double size, double offset, bool shiftedLine) {
        // With an area of 100, a size of 30, an offset of 15 and 4 panels, a shifted line is 15,
        // 30, 30 and 100 - 2 * 30 - 15 = 25. A lone panel takes the whole area instead of the
        // offset.
        if (shiftedLine && shifted && at == 1)
            return count == 1 ? area : offset;
        if (shiftedLine && shifted && at == count)
            return area - (at - 2) * size - offset;
        if (at == count)
            return area - (at - 1) * size;
        // The count may include a panel that only the shifted lines need. In an unshifted line the
        // one before it then already takes the rest: with 5 panels for an area of 100 and a size
        // of 30, the fourth gets 100 - 90 = 10.
        if (shifted && !shiftedLine && at == count - 1 && at * size > area)
            return area - (at - 1) * size;
        return size;
    };
    const double width = side(type == PANEL_PATTERN_C, column, columns, edit.getPanelScanSize().value_or(0.0),
                              one.getWidth(), _getPanelScanOffset(job), row % 2 == 0);
    const double height = side(type == PANEL_PATTERN_B, row, rows, edit.getPanelFeedSize().value_or(0.0),
                               one.getHeight(), _getPanelFeedOffset(job), column % 2 == 0);
    return {width, height};
}

// Gives the part of the image that one panel shows: the panel less its edge, starting at the right
// and bottom trims, or, for the first panel of a shifted line, the strip at the opposite end.
cmn::RectDouble JobSizeCalc::_getDrawImagePanelRect(Job job, int column, int row)
{
    if (job == nullptr)
        return {};
    const XmlEdit& edit = editOf(job);
    const qint32 type = edit.getPanelType().value_or(PANEL_OFF);
    const cmn::DimDouble panel = _getPanelSize(job, column, row);
    // The first panel of a shifted row (dropped column) shows the image's far part.
    const bool firstShifted = type == PANEL_PATTERN_C && row % 2 == 0 && column == 1;
    const bool firstDropped = type == PANEL_PATTERN_B && column % 2 == 0 && row == 1;
    const auto drawn = [](bool first, double panelSize, double nearEdge, double farEdge, double offset, double trimmed) {
        double v = panelSize - nearEdge;
        // An offset of 15 with a panel of 15 and an edge of 5 leaves 10 for the image. If the area
        // cuts the panel to 8, the 7 cut away already cover that edge and all 8 show the image.
        if (first)
            v = offset - panelSize < farEdge ? offset - farEdge : panelSize;
        // No panel shows more than the trimmed image has.
        if (trimmed < v)
            return trimmed;
        return v < 0.0 ? 0.0 : v;
    };
    const double scanOffset = _getPanelScanOffset(job);
    const double feedOffset = _getPanelFeedOffset(job);
    const double edgeLeft = edit.getEdgeLeft().value_or(0.0);
    const double edgeTop = edit.getEdgeTop().value_or(0.0);
    const double w = drawn(firstShifted, panel.getWidth(), edit.getEdgeRight().value_or(0.0), edgeLeft, scanOffset,
                           edit.calcTrimedScanMm());
    const double h = drawn(firstDropped, panel.getHeight(), edit.getEdgeBottom().value_or(0.0), edgeTop, feedOffset,
                           edit.calcTrimedFeedMm());
    const std::shared_ptr<cmn::DimDouble> scaled = edit.getScale();
    // The start is set so that the strip ends at the left trim. With a scaled width of 100, an
    // offset of 40, a left edge of 5 and no trim it starts at 100 - 35 = 65 and is at most 35
    // wide.
    const double x = firstShifted ? (scaled ? scaled->getWidth() : 0.0) - (scanOffset - edgeLeft) -
                                        edit.getTrimLeft().value_or(0.0)
                                  : edit.getTrimRight().value_or(0.0);
    const double y = firstDropped ? (scaled ? scaled->getHeight() : 0.0) - (feedOffset - edgeTop) -
                                        edit.getTrimTop().value_or(0.0)
                                  : edit.getTrimBottom().value_or(0.0);
    return {x, y, w, h};
}

cmn::DimDouble JobSizeCalc::_getDrawImagePanelSize(Job job, int column, int row)
{
    const cmn::RectDouble r = _getDrawImagePanelRect(job, column, row);
    return {r.getWidth(), r.getHeight()};
}

cmn::DimDouble JobSizeCalc::_getDrawImageJobSize(Job job)
{
    if (job == nullptr)
        return {};
    const XmlEdit& edit = editOf(job);
    return {edit.calcTrimedScanMm(), edit.calcTrimedFeedMm()};
}

// Starts at the right and bottom trims, as the unshifted panels do in _getDrawImagePanelRect.
cmn::RectDouble JobSizeCalc::_getDrawImageJobRect(Job job)
{
    if (job == nullptr)
        return {};
    const XmlEdit& edit = editOf(job);
    return {edit.getTrimRight().value_or(0.0), edit.getTrimBottom().value_or(0.0), edit.calcTrimedScanMm(),
            edit.calcTrimedFeedMm()};
}

// ----- tiles -----

double JobSizeCalc::_getTileOver(Job job, Tile tile, Side side)
{
    return TileAllowance::overlap(editOf(job), tileOf(tile), side);
}

double JobSizeCalc::_getTileOverTop(Job job, Tile tile)
{
    return _getTileOver(job, tile, Side::Top);
}

double JobSizeCalc::_getTileOverLeft(Job job, Tile tile)
{
    return _getTileOver(job, tile, Side::Left);
}

double JobSizeCalc::_getTileOverBottom(Job job, Tile tile)
{
    return _getTileOver(job, tile, Side::Bottom);
}

double JobSizeCalc::_getTileOverRight(Job job, Tile tile)
{
    return _getTileOver(job, tile, Side::Right);
}

// Throws on a null job or tile; _getTileOverlapSize tests for both before it comes here.
cmn::RectDouble JobSizeCalc::_getDrawImageTileRect(Job job, Tile tile)
{
    return editOf(job).getRotatedTileImageRect(tileOf(tile));
}

cmn::DimDouble JobSizeCalc::_getDrawImageTileSize(Job job, Tile tile)
{
    const cmn::RectDouble r = _getDrawImageTileRect(job, tile);
    return {r.getWidth(), r.getHeight()};
}

cmn::DimDouble JobSizeCalc::_getTileOverlapSize(Job job, Tile tile)
{
    if (job == nullptr || tile == nullptr)
        return {};
    return _getDrawImageTileSize(job, tile);
}

// Adds the same cutline room as _getJobCutlineSize does for a whole job.
cmn::DimDouble JobSizeCalc::_getTileCutlineSize(Job job, Tile tile)
{
    cmn::DimDouble size = _getTileOverlapSize(job, tile);
    if (job != nullptr && tile != nullptr && editOf(job).getPrintCutline().value_or(false)) {
        size.setWidth(size.getWidth() + CUTLINE_ROOM_MM);
        size.setHeight(size.getHeight() + CUTLINE_ROOM_MM);
    }
    return size;
}

// Takes the corner allowance of the side, raises it to what the tile number needs there, and then
// takes off the cutline trim. The order matters, since the trim also reduces the room made for the
// number.
double JobSizeCalc::_getTileExtend(Job job, Tile tile, Side side)
{
    const XmlEdit& edit = editOf(job);
    const QPoint& t = tileOf(tile);
    const cmn::RectDouble r = edit.getRotatedTileRect(t);
    double e = TileAllowance::corners(edit, t, side);
    if (edit.getTilePrintNumber().value_or(false)) {
        // Tile numbers count from 1, while this query takes indexes from 0.
        const qint32 rotation = edit.queryTileFinalRotate(t.x() - 1, t.y() - 1);
        // What the tile lacks in height or width for the length of the number. It is negative when
        // the tile is long enough, and then does not raise the extension.
        const double across = TILE_NUMBER_LENGTH_MM - r.getHeight();
        const double along = TILE_NUMBER_LENGTH_MM - r.getWidth();
        std::optional<double> least;
        // Each of the four rotations touches two sides: one gets the room for the number, a
        // neighbouring one gets the missing length. At 0 these are bottom and right, at 90 right
        // and top, at 180 top and left, at 270 left and bottom.
        switch (side) {
        case Side::Bottom:
            least = rotation == 0 ? std::optional(TILE_NUMBER_ROOM_MM) : rotation == 270 ? std::optional(across) : std::nullopt;
            break;
        case Side::Top:
            least = rotation == 90 ? std::optional(across) : rotation == 180 ? std::optional(TILE_NUMBER_ROOM_MM) : std::nullopt;
            break;
        case Side::Left:
            least = rotation == 180 ? std::optional(along) : rotation == 270 ? std::optional(TILE_NUMBER_ROOM_MM) : std::nullopt;
            break;
        case Side::Right:
            least = rotation == 0 ? std::optional(along) : rotation == 90 ? std::optional(TILE_NUMBER_ROOM_MM) : std::nullopt;
            break;
        }
        if (least && *least > e)
            e = *least;
    }
    if (edit.getPrintCutline().value_or(false)) {
        // An extension of 5 becomes 4.8, and one of 0.1 becomes 0 instead of going negative.
        e -= CUTLINE_TILE_TRIM_MM;
        if (e < 0.0)
            e = 0.0;
    }
    return e;
}

double JobSizeCalc::_getTileExtendTop(Job job, Tile tile)
{
    return _getTileExtend(job, tile, Side::Top);
}

double JobSizeCalc::_getTileExtendLeft(Job job, Tile tile)
{
    return _getTileExtend(job, tile, Side::Left);
}

double JobSizeCalc::_getTileExtendBottom(Job job, Tile tile)
{
    return _getTileExtend(job, tile, Side::Bottom);
}

double JobSizeCalc::_getTileExtendRight(Job job, Tile tile)
{
    return _getTileExtend(job, tile, Side::Right);
}

// The outermost tile size: cutline size plus the extensions of opposite sides, with the label
// lines added once to the height. A null job throws, while a null tile gives an empty size.
cmn::DimDouble JobSizeCalc::_getTileExtendSize(Job job, Tile tile)
{
    const XmlEdit& edit = editOf(job);
    if (tile == nullptr)
        return {};
    const cmn::DimDouble cut = _getTileCutlineSize(job, tile);
    return {cut.getWidth() + _getTileExtendLeft(job, tile) + _getTileExtendRight(job, tile),
            cut.getHeight() + _getTileExtendBottom(job, tile) + _getTileExtendTop(job, tile) + labelHeight(edit)};
}

cmn::DimDouble JobSizeCalc::_getTileSize(Job job, Tile tile)
{
    return _getTileExtendSize(job, tile);
}

} // namespace rip
