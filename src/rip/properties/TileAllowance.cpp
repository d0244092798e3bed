#include "rip/properties/TileAllowance.h"

#include "cmn/math/RectDouble.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

namespace {

bool flagged(const XmlEdit& edit, const QPoint& t, TileAllowance::Side s)
{
    switch (s) {
    case TileAllowance::Side::Top: return edit.getTileRotatedOverlapTop(t);
    case TileAllowance::Side::Left: return edit.getTileRotatedOverlapLeft(t);
    case TileAllowance::Side::Bottom: return edit.getTileRotatedOverlapBottom(t);
    case TileAllowance::Side::Right: return edit.getTileRotatedOverlapRight(t);
    }
    return false;
}

TileAllowance::Side opposite(TileAllowance::Side s)
{
    switch (s) {
    case TileAllowance::Side::Top: return TileAllowance::Side::Bottom;
    case TileAllowance::Side::Bottom: return TileAllowance::Side::Top;
    case TileAllowance::Side::Left: return TileAllowance::Side::Right;
    case TileAllowance::Side::Right: break;
    }
    return TileAllowance::Side::Left;
}

} // namespace

double TileAllowance::overlap(const XmlEdit& edit, const QPoint& t, Side side)
{
    const cmn::RectDouble r = edit.getRotatedTileRect(t);
    const cmn::RectDouble g = edit.getRotatedTileImageRect(t);
    switch (side) {
    case Side::Right: return r.getX() - g.getX();
    case Side::Bottom: return r.getY() - g.getY();
    case Side::Left: return (g.getX() + g.getWidth()) - (r.getX() + r.getWidth());
    case Side::Top: return (g.getY() + g.getHeight()) - (r.getY() + r.getHeight());
    }
    return 0.0;
}

double TileAllowance::corners(const XmlEdit& edit, const QPoint& t, Side side)
{
    if (!(edit.getTileOverlap().value_or(0.0) > 0.0))
        return 0.0;
    const cmn::RectDouble r = edit.getRotatedTileRect(t);
    const bool feedAxis = side == Side::Top || side == Side::Bottom;
    const double out = feedAxis ? edit.getTileRotatedCornerFeedOut(t) : edit.getTileRotatedCornerScanOut(t);
    const double in = feedAxis ? edit.getTileRotatedCornerFeedIn(t) : edit.getTileRotatedCornerScanIn(t);
    const double d = feedAxis ? r.getHeight() : r.getWidth();
    const Side other = opposite(side);
    // The overlap of an unflagged side is 0 already.
    const auto over = [&](Side s) { return overlap(edit, t, s); };
    const bool perpendicular = feedAxis ? flagged(edit, t, Side::Left) || flagged(edit, t, Side::Right)
                                        : flagged(edit, t, Side::Top) || flagged(edit, t, Side::Bottom);
    const bool anyCorner = edit.getTileRotatedCornerFeedOut(t) > 0.0 || edit.getTileRotatedCornerFeedIn(t) > 0.0 ||
                           edit.getTileRotatedCornerScanOut(t) > 0.0 || edit.getTileRotatedCornerScanIn(t) > 0.0;
    double base = out + (anyCorner ? MARK_WIDTH_MM : 0.0);
    if (perpendicular) {
        if (in - d > base) {
            const double cut = in - d - over(side) - over(other);
            if (cut > base)
                base = cut;
        }
        if (flagged(edit, t, other) && in - d > base) {
            const double u = in - d - over(side);
            return u > base ? u : base;
        }
        return base;
    }
    if (flagged(edit, t, side)) {
        double e = base - over(side);
        if (e < 0.0)
            e = 0.0;
        if (flagged(edit, t, other) && in - d - over(other) > e)
            e = in - d - over(other);
        return e;
    }
    if (flagged(edit, t, other))
        return in - d > 0.0 ? in - d : 0.0;
    return 0.0;
}

} // namespace rip
