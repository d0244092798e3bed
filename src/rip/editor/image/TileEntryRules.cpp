/*
 * Turns typed and stored tile numbers into values a job can take, without touching any widget. The
 * snap functions compare a typed value with the stored one to tell a step down from a step up,
 * while the crct functions bring a value into its range. Nothing is kept between calls: limits
 * come in as arguments and results go back to the caller. Only enterDivSize writes to the XmlEdit
 * it is given, and its returned list tells the caller which directions changed.
 */
#include "rip/editor/image/TileEntryRules.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <algorithm>

namespace rip {

// With a smallest tile of 50, stepping from 50 to 49 gives 0 and stepping from 0 to 1 gives 50, so
// the spinner never rests between the two. A typed 0 passes through unchanged.
double TileEntryRules::snapInterval(double typed, double stored, double minTile)
{
    if (typed != 0.0 && typed < minTile)
        return typed < stored ? 0.0 : minTile;
    return typed;
}

double TileEntryRules::crctInterval(double stored, double minTile, double work, double area)
{
    // The lower limit comes first and the caps after it, so a cap wins when they conflict: stored
    // 30 with a smallest tile of 50 and a work length of 40 gives 40.
    double c = stored <= 0.0 ? 0.0 : std::max(stored, minTile);
    if (c > work)
        c = work;
    if (area > 0.0 && c > area)
        c = area;
    return c;
}

double TileEntryRules::snapOverlap(double typed, double stored, double minOverlap)
{
    // Unlike snapInterval there is no exemption for 0: a typed 0 over a stored 0 gives the
    // smallest overlap, so callers should leave out unchanged values first.
    if (typed < minOverlap)
        return typed < stored ? 0.0 : minOverlap;
    return typed;
}

double TileEntryRules::crctOverlap(double overlap, double scanLength, int scanSides, double feedLength, int feedSides,
                                   double maxOverlap)
{
    double c = overlap;
    // The axes cut one after the other and the tighter one decides. Overlap 40 with both scan
    // sides on a length of 100 falls to 33.3, then one feed side on a length of 60 takes it to 30.
    // An axis without a length or a side cuts nothing, not even by maxOverlap.
    if (scanLength > 0.0 && scanSides >= 1)
        c = std::min({c, scanLength / (scanSides + 1), maxOverlap});
    if (feedLength > 0.0 && feedSides >= 1)
        c = std::min({c, feedLength / (feedSides + 1), maxOverlap});
    return c;
}

namespace {
// Counts the sides set on one axis, 0 to 2; an unset flag counts as off.
int flags(const XmlEdit::OptBool& a, const XmlEdit::OptBool& b)
{
    return (a.value_or(false) ? 1 : 0) + (b.value_or(false) ? 1 : 0);
}
} // namespace

double TileEntryRules::crctOverlap(const XmlEdit& edit, double scanLength, double feedLength, double maxOverlap)
{
    return crctOverlap(edit.getTileOverlap().value_or(0.0), scanLength,
                       flags(edit.getTileOverlapLeft(), edit.getTileOverlapRight()), feedLength,
                       flags(edit.getTileOverlapTop(), edit.getTileOverlapBottom()), maxOverlap);
}

bool TileEntryRules::hasOverlapSide(const XmlEdit& edit)
{
    return edit.getTileOverlap().value_or(0.0) > 0.0 &&
           flags(edit.getTileOverlapLeft(), edit.getTileOverlapRight()) +
                   flags(edit.getTileOverlapTop(), edit.getTileOverlapBottom()) >
               0;
}

namespace {

// The stored sizes of one direction, made whole (30 entries) before anything is written.
XmlEdit::DoubleArrayRef wholeArray(XmlEdit& edit, bool scan)
{
    XmlEdit::DoubleArrayRef a = scan ? edit.getTileScanPositions() : edit.getTileFeedPositions();
    if (!a) {
        a = std::make_shared<XmlEdit::DoubleArray>();
        scan ? edit.setTileScanPositions(a) : edit.setTileFeedPositions(a);
    }
    // Growing keeps the sizes already there and appends the rest, so a caller may write any index
    // below MAX_TILE_DIV.
    if (a->size() < XmlEdit::MAX_TILE_DIV)
        a->resize(XmlEdit::MAX_TILE_DIV);
    return a;
}

int countOf(const XmlEdit& edit, bool scan)
{
    // An unset division reads as 0 and a count beyond MAX_TILE_DIV as that maximum, which keeps
    // later index checks within the array.
    return std::clamp(int((scan ? edit.getTileScanDivision() : edit.getTileFeedDivision()).value_or(0)), 0,
                      int(XmlEdit::MAX_TILE_DIV));
}

void setCount(XmlEdit& edit, bool scan, int count)
{
    scan ? edit.setTileScanDivision(count) : edit.setTileFeedDivision(count);
}

double workLength(const XmlEdit& edit, bool scan)
{
    const XmlEdit::RectRef work = edit.getTileWorkSize();
    return work ? (scan ? work->getWidth() : work->getHeight()) : 0.0;
}

} // namespace

QList<TileEntryRules::Report> TileEntryRules::enterDivSize(XmlEdit& edit, bool scan, int index, double typed,
                                                          double minTile, double* shown)
{
    const double v = typed < minTile ? minTile : typed;
    // Filled in before any early return, so the caller can show the raised size even when nothing
    // is stored.
    if (shown != nullptr)
        *shown = v;
    const Report self = scan ? Report::SCAN_INTERVAL : Report::FEED_INTERVAL;
    const Report other = scan ? Report::FEED_INTERVAL : Report::SCAN_INTERVAL;
    const int count = countOf(edit, scan);
    if (count > 0) {
        if (index < 0 || index >= count)
            return {};
        const XmlEdit::DoubleArrayRef sizes = scan ? edit.getTileScanPositions() : edit.getTileFeedPositions();
        // A missing array or entry reads as 0, so the comparison below works for sizes never
        // written.
        const double stored = sizes && index < sizes->size() ? sizes->at(index).value_or(0.0) : 0.0;
        if (v == stored)
            return {};
        (*wholeArray(edit, scan))[index] = v;
        // With 3 columns, a size typed at index 2 makes the count 4; sizes typed further left
        // leave the count alone.
        if (count < XmlEdit::MAX_TILE_DIV && index == count - 1)
            setCount(edit, scan, count + 1);
        return {self};
    }
    // With no division yet the index plays no part: the size always goes to the first entry.
    XmlEdit::DoubleArrayRef sizes = wholeArray(edit, scan);
    (*sizes)[0] = v;
    (*sizes)[1] = 0.0;
    setCount(edit, scan, 2);
    // An existing division the other way is kept, and only this direction is reported.
    if (countOf(edit, !scan) > 0)
        return {self};
    XmlEdit::DoubleArrayRef across = wholeArray(edit, !scan);
    (*across)[0] = workLength(edit, !scan);
    setCount(edit, !scan, 1);
    return {self, other};
}

double TileEntryRules::crctWorkValue(WorkValue which, double typed, double scaleWidth, double scaleHeight, double x,
                                     double y, double width, double height)
{
    double max = 0.0;
    switch (which) {
    // Width and height are limited by the room right of x or below y, and x and y by the room the
    // rectangle leaves. In an image 200 wide, x at 50 cuts a typed width of 180 to 150.
    case WORK_WIDTH: max = scaleWidth - x; break;
    case WORK_HEIGHT: max = scaleHeight - y; break;
    case WORK_X: max = scaleWidth - width; break;
    case WORK_Y: max = scaleHeight - height; break;
    }
    double v = typed < 0.0 ? 0.0 : typed;
    if (v > max)
        v = max;
    // A work area already beyond the image leaves no room: never a negative value.
    return std::max(v, 0.0);
}

double TileEntryRules::getTileMargin(const XmlPrint& print, const AbPropModel* model)
{
    return JobSizeCalc::getFormFeedGap(print, model);
}

double TileEntryRules::getOutputFeed(double enclosing, const XmlPrint& print, const AbPropModel* model)
{
    // Written as a negated test so that NaN also returns here, along with 0 and negative heights.
    if (!(enclosing > 0.0))
        return enclosing;
    double h = enclosing + print.getBeforeMargin().value_or(0.0) + print.getAfterMargin().value_or(0.0);
    // Without a model the after feed is left out. A height of 500 with margins 10 and 20 gives
    // 530, and an after feed of 5 makes it 535 when the property is on.
    if (model && model->getBoolean(QString::fromLatin1(AbPropModel::O_AFTER_FEED)))
        h += print.getAfterFeed().value_or(0.0);
    return h;
}

} // namespace rip
