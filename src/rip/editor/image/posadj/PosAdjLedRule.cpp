/*
 * Turns a side or the centre of a reference rectangle into a job offset, and an area size into a
 * scale ratio with matching trims. LED points, the print area and a single point are all brought
 * into one Reference shape, so offsetFor and moveTo treat them alike: printedSize gives the job's
 * extent, axisOffset solves each axis, and the near edge extension comes off last. fit writes
 * scale and trims but no offset, so the caller moves the job afterwards. ledState and enabling
 * only compute results and touch no job, and nothing is kept between calls.
 */
#include "rip/editor/image/posadj/PosAdjLedRule.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"

#include <algorithm>

namespace rip {

namespace {

// An unset edge or trim counts as 0 mm.
double value(const std::optional<double>& v)
{
    return v.value_or(0.0);
}

// What a printed cut line adds across (left, right) or along (top, bottom).
double cutLineMargin(const XmlEdit& edit, double nearEdge, double farEdge)
{
    if (edit.queryPrintCutline() == 0)
        return 0.0;
    // Only an edge of exactly 0 gets the margin: with a cut line, two zero edges add 0.4 mm, one
    // adds 0.2 mm, and two extended edges add nothing.
    return (nearEdge == 0.0 ? PosAdjLedRule::CUT_LINE_MARGIN : 0.0) + (farEdge == 0.0 ? PosAdjLedRule::CUT_LINE_MARGIN : 0.0);
}

double cutLineMarginScan(const XmlEdit& edit)
{
    // Right is the near side across and bottom the near side along, matching the edges that
    // offsetFor takes off.
    return cutLineMargin(edit, value(edit.getEdgeRight()), value(edit.getEdgeLeft()));
}

double cutLineMarginFeed(const XmlEdit& edit)
{
    return cutLineMargin(edit, value(edit.getEdgeBottom()), value(edit.getEdgeTop()));
}

// The offset less a near edge extension, and the cut line beyond it.
double lessNearEdge(const XmlEdit& edit, double offset, double edge)
{
    // With a 5 mm edge and a cut line an offset of 100 becomes 94.8; with no edge it stays 100,
    // cut line or not.
    if (edge > 0.0)
        offset -= edge + (edit.queryPrintCutline() != 0 ? PosAdjLedRule::CUT_LINE_MARGIN : 0.0);
    return offset;
}

} // namespace

int PosAdjLedRule::ledState(const QPoint& p1, const QPoint& p2, double maxScanMm, double maxFeedMm)
{
    // The range check comes before the comparison, so two equal points off the table are an error
    // and not a usable single point.
    for (const QPoint& p : {p1, p2})
        if (p.x() < 0 || p.y() < 0 || p.x() > maxScanMm || p.y() > maxFeedMm)
            return LED_STATE_ERR;
    if (p1 == p2)
        return LED_STATE_ORG;
    // Both coordinates must differ: (10, 10) and (60, 40) span an area, while (10, 10) and (10,
    // 40) fall through to the error.
    if (p1.x() != p2.x() && p1.y() != p2.y())
        return LED_STATE_AREA;
    // A line, not an area.
    return LED_STATE_ERR;
}

PosAdjLedRule::Reference PosAdjLedRule::ledArea(const QPoint& p1, const QPoint& p2)
{
    // The pointer may mark the far corner first.
    const cmn::PtDouble a1(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()));
    const cmn::PtDouble a2(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y()));
    // Points (300, 50) and (100, 200) give a1 (100, 50), a2 (300, 200) and a size of 200 x 150, so
    // the size is never negative.
    return {a1, a2, cmn::DimDouble(a2.getX() - a1.getX(), a2.getY() - a1.getY())};
}

PosAdjLedRule::Reference PosAdjLedRule::printArea(AbXmlArea& area)
{
    const AbXmlArea::RectRef r = area.queryPrintArea();
    // Without a print area, positions resolve against the point (0, 0), and fit refuses because
    // the size is zero.
    if (!r)
        return point(cmn::PtDouble(0.0, 0.0));
    return {cmn::PtDouble(r->getX(), r->getY()), cmn::PtDouble(r->getX() + r->getWidth(), r->getY() + r->getHeight()),
            cmn::DimDouble(r->getWidth(), r->getHeight())};
}

PosAdjLedRule::Reference PosAdjLedRule::point(const cmn::PtDouble& at)
{
    return {at, at, cmn::DimDouble(0.0, 0.0)};
}

cmn::DimDouble PosAdjLedRule::printedSize(const XmlEdit& edit)
{
    // A job trimmed to 100 x 50 with a cut line and no edge extensions comes to 100.4 x 50.4.
    return cmn::DimDouble(edit.calcTrimedScanMm() + cutLineMarginScan(edit), edit.calcTrimedFeedMm() + cutLineMarginFeed(edit));
}

double PosAdjLedRule::axisOffset(int policy, Side side, double a, double b, double s, double t, double o)
{
    // How far the job's anchor lies from its far edge, in printed sizes.
    double anchor = 0.0;
    // The anchor is the point of the job that the offset describes: 1 puts it a full printed size
    // before the far edge, 0 on the far edge itself. The side formulas below need no further case
    // per policy.
    switch (policy) {
    case AbXmlArea::IDX_PLCY_CORNER:
        anchor = 1.0;
        break;
    case AbXmlArea::IDX_PLCY_CENTER:
        anchor = 0.5;
        break;
    case AbXmlArea::IDX_PLCY_TERMINAL:
        anchor = 0.0;
        break;
    default:
        return 0.0;
    }
    // With the corner policy, a = 100, b = 300, s = 200, t = 50 and o = 10, FAR gives 240, NEAR 90
    // and CENTER 165. Adding o back, the job covers 250 to 300, 100 to 150 and 175 to 225. Under
    // the centre policy NEAR gives 115, the job's middle.
    switch (side) {
    case Side::FAR:
        return b - anchor * t - o;
    case Side::NEAR:
        return a - o + (1.0 - anchor) * t;
    case Side::CENTER:
        return a + s / 2.0 - o + (0.5 - anchor) * t;
    case Side::NONE:
        break;
    }
    return 0.0;
}

cmn::PtDouble PosAdjLedRule::offsetFor(const EditJobStructure& job, AbXmlArea& area, const Reference& reference,
                                       Side scanSide, Side feedSide)
{
    // The job must have edit parameters; they are dereferenced without a test.
    const XmlEdit& edit = *job.getEditParam();
    const cmn::PtDouble origin = PosAdjRule::areaOrigin(area);
    const cmn::DimDouble t = printedSize(edit);
    // An area that names no placement policy is treated as using the corner one, separately on
    // each axis.
    const double scan = axisOffset(area.getPlacePolicyScan().value_or(AbXmlArea::IDX_PLCY_CORNER), scanSide,
                                   reference.a1.getX(), reference.a2.getX(), reference.s.getWidth(), t.getWidth(), origin.getX());
    const double feed = axisOffset(area.getPlacePolicyFeed().value_or(AbXmlArea::IDX_PLCY_CORNER), feedSide,
                                   reference.a1.getY(), reference.a2.getY(), reference.s.getHeight(), t.getHeight(), origin.getY());
    return cmn::PtDouble(lessNearEdge(edit, scan, value(edit.getEdgeRight())),
                         lessNearEdge(edit, feed, value(edit.getEdgeBottom())));
}

bool PosAdjLedRule::moveTo(EditJobStructure& job, AbXmlArea& area, const Reference& reference, Side scanSide, Side feedSide)
{
    return PosAdjRule::moveJob(job, offsetFor(job, area, reference, scanSide, feedSide));
}

cmn::DimDouble PosAdjLedRule::fullSize(const EditJobStructure& job)
{
    // Without spool information the size is 0 x 0, which makes fit return false before it changes
    // anything.
    const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
    if (!spool)
        return cmn::DimDouble(0.0, 0.0);
    const cmn::DimDouble paper = spool->queryPaperSizeMm();
    const int rotate = job.getEditParam()->getRotate().value_or(0);
    // Only quarter turns swap the sides: 210 x 297 becomes 297 x 210 at 90 or 270 and stays as it
    // is at 0 or 180.
    if (rotate == 90 || rotate == 270)
        return cmn::DimDouble(paper.getHeight(), paper.getWidth());
    return paper;
}

bool PosAdjLedRule::fit(EditJobStructure& job, const cmn::DimDouble& areaSize, Fit how)
{
    XmlEdit& edit = *job.getEditParam();
    const cmn::DimDouble full = fullSize(job);
    const XmlEdit::DimRef scaleRef = edit.getScale();
    const cmn::DimDouble scaled = scaleRef ? *scaleRef : cmn::DimDouble(0.0, 0.0);
    const XmlEdit::DimRef ratioRef = edit.getScaleRatio();
    const cmn::DimDouble ratio = ratioRef ? *ratioRef : cmn::DimDouble(100.0, 100.0);
    const bool trimmed = edit.queryTriming() == 1;
    // The cut line margin is a fixed width that does not scale with the image, so it is taken off
    // first: 200 mm with 0.4 mm of margin leaves 199.6 mm to fill.
    double across = areaSize.getWidth() - cutLineMarginScan(edit);
    double along = areaSize.getHeight() - cutLineMarginFeed(edit);

    // Every size a fit divides by, and the area it fills, must be there on its axis.
    const bool scanAxis = how != Fit::FEED;
    const bool feedAxis = how != Fit::SCAN;
    // Written as "not greater than zero" so that a NaN is refused too. The other axis's ratio
    // matters only to a one-axis fit of a trimmed job, which divides the cross trims by it.
    const auto missing = [trimmed](double fullMm, double trimmedMm, double areaMm, double otherRatio, bool crossTrims) {
        return !(fullMm > 0.0) || !(trimmedMm > 0.0) || !(areaMm > 0.0) || (crossTrims && trimmed && !(otherRatio > 0.0));
    };
    // Both refusals stand before the first setter, so a fit that returns false here leaves the job
    // untouched.
    if (scanAxis && missing(full.getWidth(), edit.calcTrimedScanMm(), across, ratio.getHeight(), how == Fit::SCAN))
        return false;
    if (feedAxis && missing(full.getHeight(), edit.calcTrimedFeedMm(), along, ratio.getWidth(), how == Fit::FEED))
        return false;

    bool switched = false;
    if (!edit.getScaling().value_or(false)) {
        edit.setScaling(true);
        switched = true;
    }
    // A fit along one axis keeps the proportions; filling both axes needs independent ratios.
    const bool fixed = how != Fit::BOTH;
    if (edit.getScaleFixedRatio().value_or(false) != fixed) {
        edit.setScaleFixedRatio(fixed);
        switched = true;
    }

    const double trimLeft = value(edit.getTrimLeft());
    const double trimRight = value(edit.getTrimRight());
    const double trimTop = value(edit.getTrimTop());
    const double trimBottom = value(edit.getTrimBottom());
    // The trims of an axis grow with the image so that what is left fills the area.
    if (trimmed && scanAxis) {
        // The factor must be taken before the trims are set, since the trimmed size depends on
        // them. For a trimmed width of 80 with trims of 10 and 10 and an area of 160, k is 2,
        // across becomes 200 and the trims become 20 each.
        const double k = across / edit.calcTrimedScanMm();
        across += k * (trimLeft + trimRight);
        edit.setTrimLeft(trimLeft * k);
        edit.setTrimRight(trimRight * k);
    }
    if (trimmed && feedAxis) {
        const double k = along / edit.calcTrimedFeedMm();
        along += k * (trimTop + trimBottom);
        edit.setTrimTop(trimTop * k);
        edit.setTrimBottom(trimBottom * k);
    }

    cmn::DimDouble newRatio(0.0, 0.0);
    cmn::DimDouble newScale(0.0, 0.0);
    if (how == Fit::FEED) {
        const double p = along / full.getHeight() * 100.0;
        if (trimmed) {
            // The cross trims were stored for the old ratio, so they are scaled by new over old:
            // at p = 200 and an old ratio of 50, a trim of 4 becomes 16.
            edit.setTrimLeft(trimLeft * p / ratio.getWidth());
            edit.setTrimRight(trimRight * p / ratio.getWidth());
        }
        newRatio = cmn::DimDouble(p, p);
        newScale = cmn::DimDouble(p * full.getWidth() / 100.0, along);
    } else if (how == Fit::SCAN) {
        // The percentage refers to the unscaled size: 200 mm across on a 100 mm wide job gives
        // 200, and a height of 50 mm then becomes 100.
        const double p = across / full.getWidth() * 100.0;
        if (trimmed) {
            edit.setTrimTop(trimTop * p / ratio.getHeight());
            edit.setTrimBottom(trimBottom * p / ratio.getHeight());
        }
        newRatio = cmn::DimDouble(p, p);
        newScale = cmn::DimDouble(across, p * full.getHeight() / 100.0);
    } else {
        newRatio = cmn::DimDouble(across / full.getWidth() * 100.0, along / full.getHeight() * 100.0);
        newScale = cmn::DimDouble(across, along);
    }
    // A job with no stored scale compares as 0 x 0, so its first fit counts as resized. Ratio and
    // scale are written together to keep them in step.
    const bool resized = newScale.getWidth() != scaled.getWidth() || newScale.getHeight() != scaled.getHeight();
    if (resized) {
        edit.setScaleRatio(std::make_shared<cmn::DimDouble>(newRatio));
        edit.setScale(std::make_shared<cmn::DimDouble>(newScale));
    }
    return resized || switched;
}

// Groups that a branch does not set stay hidden and disabled, which is the default of Group.
// Callers must take over stateAfter as well, because a branch may replace the state passed in.
PosAdjLedRule::Enabling PosAdjLedRule::enabling(bool on, int target, int state, bool statusActive, bool ledOrgShown)
{
    const Group hidden{false, false};
    const Group off{true, false};
    const Group live{true, true};
    Enabling e;
    if (!on) {
        e.stateAfter = LED_STATE_NONE;
        if (target == POS_ADJ_PRINT_AREA) {
            e.printAreaFit = off;
            e.printAreaLayout = off;
            e.readButton = false;
            e.spinners = false;
        } else if (target == POS_ADJ_IMAGE_ORIGIN) {
            e.ledOrgLayout = off;
            e.printAreaFit = off;
            e.spinners = false;
        } else {
            // The LED-origin positions stay where they stood instead of the area positions.
            e.ledAreaFit = off;
            e.ledAreaLayout = ledOrgShown ? hidden : off;
            e.ledOrgLayout = ledOrgShown ? off : hidden;
            e.readButton = false;
        }
        return e;
    }
    if (target == POS_ADJ_PRINT_AREA) {
        e.printAreaFit = live;
        e.printAreaLayout = live;
        e.readButton = false;
        e.spinners = false;
        e.stateAfter = LED_STATE_NONE;
        return e;
    }
    if (target == POS_ADJ_IMAGE_ORIGIN) {
        // The read button is left without a value here, so switching to this target does not alter
        // it.
        e.ledOrgLayout = live;
        e.printAreaFit = off;
        e.spinners = true;
        e.stateAfter = LED_STATE_IMG_ORG_PT;
        return e;
    }
    // The image-origin target's state means nothing was read here: no point to place on.
    const int led = state == LED_STATE_IMG_ORG_PT ? LED_STATE_NONE : state;
    e.readButton = statusActive;
    e.stateAfter = led;
    // One point has no size, so only an area makes the fit buttons live; they stay visible but
    // disabled otherwise.
    e.ledAreaFit = led == LED_STATE_AREA ? live : off;
    // With a single point the area positions give way to the LED-origin ones. With no reading or a
    // bad one the area positions remain visible but disabled.
    e.ledAreaLayout = led == LED_STATE_AREA ? live : led == LED_STATE_ORG ? hidden : off;
    e.ledOrgLayout = led == LED_STATE_ORG ? live : hidden;
    return e;
}

} // namespace rip
