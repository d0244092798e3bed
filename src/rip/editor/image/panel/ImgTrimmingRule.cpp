/*
 * Writes trims into an XmlEdit and keeps them within the minimums. setOrgTrim and drag both go
 * through _setOrg, which stores the trim of an image side and then has correctSide reduce the
 * output side it lands on. correctAll runs the same correction over the four sides. No state is
 * held here: sizes, ratios and trims are read from the XmlEdit, and the limits come with each
 * call.
 */
#include "rip/editor/image/panel/ImgTrimmingRule.h"

#include "cmn/math/DimDouble.h"

namespace rip {

namespace {

XmlEdit::Side opposite(XmlEdit::Side side)
{
    switch (side) {
    case XmlEdit::TOP: return XmlEdit::BOTTOM;
    case XmlEdit::BOTTOM: return XmlEdit::TOP;
    case XmlEdit::LEFT: return XmlEdit::RIGHT;
    case XmlEdit::RIGHT: break;
    }
    return XmlEdit::LEFT;
}

} // namespace

void ImgTrimmingRule::correctSide(XmlEdit& edit, XmlEdit::Side side, const Minimums& min)
{
    const bool feed = side == XmlEdit::TOP || side == XmlEdit::BOTTOM;
    const cmn::DimDouble scale = edit.getScale() ? *edit.getScale() : cmn::DimDouble();
    const cmn::DimDouble ratio = edit.getScaleRatio() ? *edit.getScaleRatio() : cmn::DimDouble(100.0, 100.0);
    const double size = feed ? scale.getHeight() : scale.getWidth();
    const double percent = feed ? ratio.getHeight() : ratio.getWidth();
    const double minJob = feed ? min.jobFeed : min.jobScan;
    const XmlEdit::OptDouble stored = edit.getTrim(side);
    double t = stored.value_or(0.0);
    const double o = edit.getTrim(opposite(side)).value_or(0.0);
    // 0 is also the lowest value the other branch can give, so a negative trim needs no test
    // against the minimums.
    if (t < 0.0) {
        t = 0.0;
    } else {
        const double remaining = size - t - o;
        if (remaining < minJob) {
            t -= minJob - remaining;
            if (t < 0.0)
                t = 0.0;
        }
        // With size 100, trim 80, opposite 30 and minimums of 0.353, the step above gives 69.647.
        // At 200 % the remaining 0.353 is just 0.1765 of image, so the trim drops by 0.353 more,
        // to 69.294.
        const double r = percent / 100.0;
        const double remainingAt100 = (size - t - o) / r;
        if (remainingAt100 < min.orgSize) {
            t -= (min.orgSize - remainingAt100) * r;
            if (t < 0.0)
                t = 0.0;
        }
    }
    if (stored.value_or(0.0) != t)
        edit.setTrim(side, t);
}

void ImgTrimmingRule::correctAll(XmlEdit& edit, const Minimums& min)
{
    // The first side of each pair gives way, as the second is measured against the corrected one:
    // at size 100 and 100 % with both trims 60, bottom falls to about 39.647 and top stays near
    // 60.
    for (XmlEdit::Side side : {XmlEdit::BOTTOM, XmlEdit::TOP, XmlEdit::RIGHT, XmlEdit::LEFT})
        correctSide(edit, side, min);
}

double ImgTrimmingRule::getOrgTrim(const XmlEdit& edit, XmlEdit::Side imageSide)
{
    switch (imageSide) {
    case XmlEdit::TOP: return edit.getOrgTrimTop();
    case XmlEdit::BOTTOM: return edit.getOrgTrimBottom();
    case XmlEdit::LEFT: return edit.getOrgTrimLeft();
    case XmlEdit::RIGHT: break;
    }
    return edit.getOrgTrimRight();
}

void ImgTrimmingRule::_setOrg(XmlEdit& edit, XmlEdit::Side imageSide, double mm, const Minimums& min)
{
    switch (imageSide) {
    case XmlEdit::TOP: edit.setOrgImageTrimTop(mm); break;
    case XmlEdit::BOTTOM: edit.setOrgImageTrimBottom(mm); break;
    case XmlEdit::LEFT: edit.setOrgImageTrimLeft(mm); break;
    case XmlEdit::RIGHT: edit.setOrgImageTrimRight(mm); break;
    }
    XmlEdit::Side output = imageSide;
    if (edit.queryOutputSide(imageSide, output))
        correctSide(edit, output, min);
}

bool ImgTrimmingRule::setOrgTrim(XmlEdit& edit, XmlEdit::Side imageSide, double mm, const Minimums& min)
{
    // True means that mm was written; the correction may leave less, which getOrgTrim then
    // returns.
    if (getOrgTrim(edit, imageSide) == mm)
        return false;
    _setOrg(edit, imageSide, mm, min);
    return true;
}

void ImgTrimmingRule::drag(XmlEdit& edit, const cmn::DimDouble& paper, const cmn::PtDouble& anchor,
                           const cmn::PtDouble& delta, const Minimums& min)
{
    // The sign tells which side moves. On paper 200 wide with the anchor at 150, a delta of -50
    // asks for right 50 and left 100, one of 30 for left 150 and right 20.
    if (delta.getX() < 0.0) {
        _setOrg(edit, XmlEdit::RIGHT, paper.getWidth() - anchor.getX(), min);
        _setOrg(edit, XmlEdit::LEFT, anchor.getX() + delta.getX(), min);
    } else {
        _setOrg(edit, XmlEdit::LEFT, anchor.getX(), min);
        _setOrg(edit, XmlEdit::RIGHT, paper.getWidth() - anchor.getX() - delta.getX(), min);
    }
    if (delta.getY() < 0.0) {
        _setOrg(edit, XmlEdit::BOTTOM, paper.getHeight() - anchor.getY(), min);
        _setOrg(edit, XmlEdit::TOP, anchor.getY() + delta.getY(), min);
    } else {
        _setOrg(edit, XmlEdit::TOP, anchor.getY(), min);
        _setOrg(edit, XmlEdit::BOTTOM, paper.getHeight() - anchor.getY() - delta.getY(), min);
    }
}

void ImgTrimmingRule::clear(XmlEdit& edit)
{
    for (XmlEdit::Side side : {XmlEdit::TOP, XmlEdit::LEFT, XmlEdit::BOTTOM, XmlEdit::RIGHT})
        edit.setTrim(side, 0.0);
}

} // namespace rip
