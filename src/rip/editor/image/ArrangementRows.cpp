/*
 * Turns piece sizes into anchor positions, as rows across the media or as one column along the
 * feed. The block is measured first, blockStart then aligns it with the print area under the place
 * policy, and anchorOffset moves each near edge to the point that is stored. Positions are
 * relative to the area's origin, and results go out through a callback, so the row and column code
 * does not depend on what is being placed.
 */
#include "rip/editor/image/ArrangementRows.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/properties/AbXmlArea.h"

#include <algorithm>

namespace rip {

namespace {

// The scan axis has a fixed origin unless its x is -1 (centred on the media).
bool fixedScanOrigin(const AbXmlArea& area)
{
    // A missing origin counts as fixed; just an x of -1 makes it floating.
    const AbXmlArea::PtRef origin = area.getOrgPosition();
    return !origin || origin->getX() != AbXmlArea::OFFSET_CENTER;
}

// Centre on the scan axis falls back to corner when the origin is floating, in line with
// anchorOffset, which then adds nothing.
qint32 policyOf(AbXmlArea& area, bool scanAxis)
{
    if (!scanAxis)
        return area.queryPlacePolicyFeed();
    const qint32 policy = area.queryPlacePolicyScan();
    return policy == AbXmlArea::IDX_PLCY_CENTER && !fixedScanOrigin(area) ? AbXmlArea::IDX_PLCY_CORNER : policy;
}

// The rows of the pieces: a piece joins the row while the row stays narrower than the area.
class Rows
{
public:
    Rows(double areaWidth, const cmn::DimDouble& gaps) : i_dArea(areaWidth), i_dmGaps(gaps) {}

    // Adds a piece; true when it opened a new row after a finished one.
    bool add(const ArrangementRows::Piece& p)
    {
        const double w = p.size.getWidth();
        const double h = p.size.getHeight();
        // Starts the row at the piece's own width; going through the sum below would charge the
        // first piece a leading gap. The row before is not counted as finished.
        if (p.restart) {
            i_dWidth = w;
            i_dHeight = h;
            return false;
        }
        const double t = i_dWidth + i_dmGaps.getWidth() + w;
        // The limit is strict: with area 100, row 60 and gap 5, a piece of 34 joins at 99, but one
        // of 35 would reach 100 and opens a new row.
        if (t < i_dArea) {
            i_dWidth = t;
            i_dHeight = std::max(i_dHeight, h);
            return false;
        }
        _finishRow();
        i_dWidth = w;
        i_dHeight = h;
        return true;
    }

    double width() const { return i_dWidth; }
    double height() const { return i_dHeight; }
    // The block once the last row is counted.
    cmn::DimDouble block()
    {
        // The pending row is added to the totals without being cleared, so call this once, after
        // the last piece. Zero width means no row is pending.
        if (i_dWidth != 0.0)
            _finishRow();
        return {i_dWidest, i_dLength};
    }

private:
    void _finishRow()
    {
        i_dWidest = std::max(i_dWidest, i_dWidth);
        // The gap goes between rows only: heights 20 and 30 with gap 5 give 55.
        if (i_dLength != 0.0)
            i_dLength += i_dmGaps.getHeight();
        i_dLength += i_dHeight;
    }

    double i_dArea;
    cmn::DimDouble i_dmGaps;
    double i_dWidth = 0.0;
    double i_dHeight = 0.0;
    double i_dWidest = 0.0;
    double i_dLength = 0.0;
};

cmn::DimDouble blockOf(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<ArrangementRows::Piece>& pieces)
{
    Rows measure(ArrangementRows::areaExtent(area, true), gaps);
    for (const ArrangementRows::Piece& p : pieces)
        measure.add(p);
    return measure.block();
}

} // namespace

void ArrangementRows::placeRows(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<Piece>& pieces,
                                double feedStart, const PutOffset& put)
{
    // A first pass finds the widest row, because the alignment of the whole block must be known
    // before the first piece is placed. The second pass uses the same area and gaps and so breaks
    // rows at the same pieces.
    const double scanStart = blockStart(area, true, blockOf(area, gaps, pieces).getWidth());
    Rows rows(areaExtent(area, true), gaps);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Taken before add, which replaces the height with the new row's when it breaks.
        const double before = rows.height();
        if (rows.add(p))
            feedStart += before + gaps.getHeight();
        const double w = p.size.getWidth();
        // The row width already includes this piece, so taking w off gives its near edge: a 30
        // wide piece after 60 and a gap of 5 makes the row 95 and starts at 65.
        put(i, scanStart + rows.width() - w + anchorOffset(area, true, w),
            feedStart + anchorOffset(area, false, p.size.getHeight()));
    }
}

double ArrangementRows::rowsLength(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<Piece>& pieces)
{
    return blockOf(area, gaps, pieces).getHeight();
}

void ArrangementRows::placeColumn(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<cmn::DimDouble>& sizes,
                                  double feedStart, const PutOffset& put)
{
    double width = 0.0;
    for (const cmn::DimDouble& size : sizes)
        width = std::max(width, size.getWidth());
    const double scanStart = blockStart(area, true, width);
    // The anchor is taken from the column width, so the pieces share one x. Under centre with
    // widths 60 and 40 it lies 30 into the column, and the narrow piece spans 10 to 50.
    const double across = anchorOffset(area, true, width);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        put(i, scanStart + across, feedStart + anchorOffset(area, false, sizes[i].getHeight()));
        feedStart += sizes[i].getHeight() + gaps.getHeight();
    }
}

double ArrangementRows::columnLength(const cmn::DimDouble& gaps, const QList<cmn::DimDouble>& sizes)
{
    double length = 0.0;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        length += (i > 0 ? gaps.getHeight() : 0.0) + sizes[i].getHeight();
    return length;
}

double ArrangementRows::areaExtent(AbXmlArea& area, bool scanAxis)
{
    // Without a print area the extent is 0, so pieces of positive width that do not restart open a
    // row each.
    const AbXmlArea::RectRef printArea = area.queryPrintArea();
    if (!printArea)
        return 0.0;
    return scanAxis ? printArea->getWidth() : printArea->getHeight();
}

double ArrangementRows::blockStart(AbXmlArea& area, bool scanAxis, double length)
{
    const double extent = areaExtent(area, scanAxis);
    const AbXmlArea::PtRef origin = area.getOrgPosition();
    // The origin's distance from the area's edge; a missing or floating one counts as 0. The
    // results below are relative to it, so -g is the area's near edge.
    double g = origin ? (scanAxis ? origin->getX() : origin->getY()) : 0.0;
    if (scanAxis && g == AbXmlArea::OFFSET_CENTER)
        g = 0.0;
    switch (policyOf(area, scanAxis)) {
    case AbXmlArea::IDX_PLCY_TERMINAL:
        // Too long, the block ends at the area's far edge. Otherwise it ends at the origin if it
        // fits before it: origin 100 and length 60 give -60, but origin 40 gives -40, the near
        // edge.
        if (length > extent)
            return extent - length - g;
        return g >= length ? -length : -g;
    case AbXmlArea::IDX_PLCY_CENTER:
        // Too long, the block overhangs both edges equally. Otherwise it is centred on the origin
        // and pushed back inside: with extent 100 and length 40, origin 50 gives -20, origin 90
        // gives -30 (ending at 100) and origin 10 gives -10.
        if (length > extent)
            return (extent - length) / 2.0 - g;
        if (length / 2.0 > extent - g)
            return extent - g - length;
        return g >= length / 2.0 ? -length / 2.0 : -g;
    default:
        // Too long, the block starts at the area's near edge. Otherwise it starts at the origin,
        // or is pulled back to end at the far edge: extent 100, origin 80 and length 40 give -20.
        if (length > extent)
            return -g;
        return extent - g >= length ? 0.0 : extent - g - length;
    }
}

double ArrangementRows::anchorOffset(AbXmlArea& area, bool scanAxis, double size)
{
    // For a size of 40 the anchor lies 40 in under terminal, 20 under centre with a usable origin,
    // and 0 otherwise.
    const qint32 policy = scanAxis ? area.queryPlacePolicyScan() : area.queryPlacePolicyFeed();
    if (policy == AbXmlArea::IDX_PLCY_TERMINAL)
        return size;
    if (policy == AbXmlArea::IDX_PLCY_CENTER && (!scanAxis || fixedScanOrigin(area)))
        return size / 2.0;
    return 0.0;
}

void ArrangementRows::setOffset(EditJobStructure& job, double x, double y)
{
    job.getPositionJob().setOffset(cmn::PtDouble(x, y));
}

} // namespace rip
