/*
 * Changes the scale of a list of jobs, both as percent and as size in mm. Widths belong to the
 * scan direction and heights to the feed direction of the rotated page; a stored size is
 * calculated from the full page, while a typed size refers to the trimmed page. Typed input is
 * applied to the first job, held within its limits and then copied to the others under their own
 * limits. Methods that change a scale read the trims at 100 % first and write them back at the
 * end.
 */
#include "rip/editor/image/panel/BasicScaleRule.h"

#include "cmn/logging/Logger.h"
#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"

#include <cmath>

namespace rip {

namespace {

bool isSideways(const XmlEdit& edit)
{
    const qint32 rotate = edit.getRotate().value_or(0);
    return rotate == XmlEdit::IDX_ROTATE_90 || rotate == XmlEdit::IDX_ROTATE_270;
}

// Paper sizes come unrotated, while ratios and sizes are kept for the rotated page, so a sideways
// job exchanges the two: 210 x 297 at 90 degrees becomes 297 x 210.
cmn::DimDouble turned(const XmlEdit& edit, double width, double height)
{
    return isSideways(edit) ? cmn::DimDouble(height, width) : cmn::DimDouble(width, height);
}

// A missing limit leaves that side unbounded.
void atLeast(double& value, const std::optional<double>& limit)
{
    if (limit && value < *limit)
        value = *limit;
}

void atMost(double& value, const std::optional<double>& limit)
{
    if (limit && value > *limit)
        value = *limit;
}

// Both percentages of job i within its ratio limits.
void clampRatios(double& scan, double& feed, const ScaleLimits& limits, int i)
{
    atLeast(scan, ScaleLimits::at(limits.i_mmScanRatioMin_a, i));
    atMost(scan, ScaleLimits::at(limits.i_mmScanRatioMax_a, i));
    atLeast(feed, ScaleLimits::at(limits.i_mmFeedRatioMin_a, i));
    atMost(feed, ScaleLimits::at(limits.i_mmFeedRatioMax_a, i));
}

double widthOf(const cmn::DimDouble& d) { return d.getWidth(); }
double heightOf(const cmn::DimDouble& d) { return d.getHeight(); }

} // namespace

// The size at 100 percent without trims taken off, from which stored sizes are calculated. A job
// without spool information gets the default DimDouble.
cmn::DimDouble BasicScaleRule::getFullSize(const EditJobStructure& job)
{
    const cmn::DimDouble paper = job.getSpoolInfo() ? job.getSpoolInfo()->queryPaperSizeMm() : cmn::DimDouble();
    return turned(*job.getEditParam(), paper.getWidth(), paper.getHeight());
}

cmn::DimDouble BasicScaleRule::getTrimmedSizeAt100(const EditJobStructure& job)
{
    const XmlEdit& edit = *job.getEditParam();
    const cmn::DimDouble paper = job.getSpoolInfo() ? job.getSpoolInfo()->queryPaperSizeMm() : cmn::DimDouble();
    // Trims are subtracted before the turn, because they refer to the unrotated page: 210 x 297
    // with 5 left, 5 right, 7 top and 10 bottom gives 200 x 280, and 280 x 200 for a sideways job.
    return turned(edit, paper.getWidth() - (edit.getOrgTrimLeft() + edit.getOrgTrimRight()),
                  paper.getHeight() - (edit.getOrgTrimTop() + edit.getOrgTrimBottom()));
}

// Must be called before the ratio or the scale is touched; _restoreTrims then writes the same
// values back once both are final.
BasicScaleRule::OrgTrims BasicScaleRule::_keepTrims(const XmlEdit& edit)
{
    return {edit.getOrgTrimTop(), edit.getOrgTrimLeft(), edit.getOrgTrimBottom(), edit.getOrgTrimRight()};
}

void BasicScaleRule::_restoreTrims(XmlEdit& edit, const OrgTrims& trims)
{
    edit.setOrgImageTrimTop(trims.top);
    edit.setOrgImageTrimLeft(trims.left);
    edit.setOrgImageTrimBottom(trims.bottom);
    edit.setOrgImageTrimRight(trims.right);
}

// Creates the ratio at 100 percent if the job has none, so there is an object to refer to. Writing
// through the reference changes the job itself; it must not be used after setScaleRatio has
// replaced the object.
cmn::DimDouble& BasicScaleRule::_ratio(XmlEdit& edit)
{
    if (!edit.getScaleRatio())
        edit.setScaleRatio(std::make_shared<cmn::DimDouble>(100.0, 100.0));
    return *edit.getScaleRatio();
}

cmn::DimDouble& BasicScaleRule::_scale(XmlEdit& edit)
{
    if (!edit.getScale())
        edit.setScale(std::make_shared<cmn::DimDouble>());
    return *edit.getScale();
}

// Index 0 throughout, as the lead job is first in the list. Size and percent are each held to
// their own pair of limits.
void BasicScaleRule::_clampLead(XmlEdit& edit, const ScaleLimits& limits)
{
    cmn::DimDouble& scale = _scale(edit);
    cmn::DimDouble& ratio = _ratio(edit);
    double width = scale.getWidth();
    double scan = ratio.getWidth();
    atLeast(width, ScaleLimits::at(limits.i_mmScanMin_a, 0));
    atLeast(scan, ScaleLimits::at(limits.i_mmScanRatioMin_a, 0));
    atMost(width, ScaleLimits::at(limits.i_mmScanMax_a, 0));
    atMost(scan, ScaleLimits::at(limits.i_mmScanRatioMax_a, 0));
    double height = scale.getHeight();
    double feed = ratio.getHeight();
    atLeast(height, ScaleLimits::at(limits.i_mmFeedMin_a, 0));
    atLeast(feed, ScaleLimits::at(limits.i_mmFeedRatioMin_a, 0));
    atMost(height, ScaleLimits::at(limits.i_mmFeedMax_a, 0));
    atMost(feed, ScaleLimits::at(limits.i_mmFeedRatioMax_a, 0));
    scale.setWidth(width);
    scale.setHeight(height);
    ratio.setWidth(scan);
    ratio.setHeight(feed);
}

void BasicScaleRule::_applyToLead(const Jobs& jobs, const ScaleLimits& limits, bool scan, double percent)
{
    const EditJobStructure& lead = *jobs.first();
    XmlEdit& edit = *lead.getEditParam();
    const OrgTrims trims = _keepTrims(edit);
    const cmn::DimDouble full = getFullSize(lead);
    cmn::DimDouble& ratio = _ratio(edit);
    cmn::DimDouble& scale = _scale(edit);
    const bool fixed = edit.getScaleFixedRatio().value_or(false);
    // With a fixed ratio the percent goes to both directions, otherwise only to the typed one. 50
    // percent of a 210 mm wide page stores a width of 105.
    if (fixed || scan) {
        ratio.setWidth(percent);
        scale.setWidth(percent * full.getWidth() / 100.0);
    }
    if (fixed || !scan) {
        ratio.setHeight(percent);
        scale.setHeight(percent * full.getHeight() / 100.0);
    }
    // Clamping precedes the copy, so the other jobs start from percentages the lead job really
    // has.
    _clampLead(edit, limits);
    _restoreTrims(edit, trims);
    if (jobs.size() > 1)
        copyToOthers(jobs, limits);
}

bool BasicScaleRule::typePercent(const Jobs& jobs, const ScaleLimits& limits, bool scan, double percent, int decimals)
{
    if (jobs.isEmpty() || !jobs.first())
        return false;
    const EditJobStructure& lead = *jobs.first();
    XmlEdit& edit = *lead.getEditParam();
    const cmn::DimDouble stored = edit.getScaleRatio() ? *edit.getScaleRatio() : cmn::DimDouble(100.0, 100.0);
    const double old = scan ? stored.getWidth() : stored.getHeight();
    // Compared at the given decimals: with two, a stored 33.3333 equals a typed 33.33, and such
    // input must not overwrite the exact value.
    if (cmn::SizeCalc::roundDecimal(old, decimals) == cmn::SizeCalc::roundDecimal(percent, decimals))
        return false;
    _applyToLead(jobs, limits, scan, percent);
    return true;
}

bool BasicScaleRule::typeSize(const Jobs& jobs, const ScaleLimits& limits, bool scan, double mm, int decimals)
{
    if (jobs.isEmpty() || !jobs.first())
        return false;
    const EditJobStructure& lead = *jobs.first();
    XmlEdit& edit = *lead.getEditParam();
    const double old = scan ? edit.calcTrimedScanMm() : edit.calcTrimedFeedMm();
    if (cmn::SizeCalc::roundDecimal(old, decimals) == cmn::SizeCalc::roundDecimal(mm, decimals))
        return false;
    const cmn::DimDouble at100 = getTrimmedSizeAt100(lead);
    const double base = scan ? at100.getWidth() : at100.getHeight();
    // The trimmed size scales by the same percent as the page: 140 mm typed for 280 mm at 100
    // percent gives 50.
    const double r = mm / base * 100.0;
    // Division by zero gives infinity or NaN in IEEE arithmetic, not an exception, so testing
    // afterwards is enough. The negated comparison also catches a base that is negative or NaN.
    if (!(base > 0.0) || !std::isfinite(r)) {
        // No paper size in that direction: no percent gives the size.
        if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
            log->warning(QStringLiteral("A typed job size of %1 mm is ignored: the job has no paper size in that direction.")
                             .arg(mm));
        return false;
    }
    _applyToLead(jobs, limits, scan, r);
    return true;
}

void BasicScaleRule::copyToOthers(const Jobs& jobs, const ScaleLimits& limits)
{
    if (jobs.isEmpty() || !jobs.first())
        return;
    XmlEdit& lead = *jobs.first()->getEditParam();
    const cmn::DimDouble leadRatio = _ratio(lead);
    const std::optional<bool> fixed = lead.getScaleFixedRatio();
    // Starts behind the lead job. Null jobs are skipped but keep their index, so the limits of
    // later jobs still match.
    for (int i = 1; i < jobs.size(); ++i) {
        if (!jobs[i])
            continue;
        XmlEdit& edit = *jobs[i]->getEditParam();
        const cmn::DimDouble own = edit.getScaleRatio() ? *edit.getScaleRatio() : cmn::DimDouble(100.0, 100.0);
        if (own.getWidth() == leadRatio.getWidth() && own.getHeight() == leadRatio.getHeight())
            continue;
        const OrgTrims trims = _keepTrims(edit);
        edit.setScaleFixedRatio(fixed);
        double scan = leadRatio.getWidth();
        double feed = leadRatio.getHeight();
        // Each job is cut by its own limits: with the lead job at 80 percent and a maximum of 60
        // for this job it gets 60, and the lead job keeps 80.
        clampRatios(scan, feed, limits, i);
        const cmn::DimDouble full = getFullSize(*jobs[i]);
        double width = scan * full.getWidth() / 100.0;
        double height = feed * full.getHeight() / 100.0;
        atLeast(width, ScaleLimits::at(limits.i_mmScanMin_a, i));
        atMost(width, ScaleLimits::at(limits.i_mmScanMax_a, i));
        atLeast(height, ScaleLimits::at(limits.i_mmFeedMin_a, i));
        atMost(height, ScaleLimits::at(limits.i_mmFeedMax_a, i));
        cmn::DimDouble& ratio = _ratio(edit);
        cmn::DimDouble& scale = _scale(edit);
        ratio.setWidth(scan);
        ratio.setHeight(feed);
        scale.setWidth(width);
        scale.setHeight(height);
        _restoreTrims(edit, trims);
    }
}

BasicScaleRule::Outcome BasicScaleRule::setFixedRatio(const Jobs& jobs, const ScaleLimits& limits, bool on)
{
    Outcome outcome;
    for (int i = 0; i < jobs.size(); ++i) {
        if (!jobs[i])
            continue;
        XmlEdit& edit = *jobs[i]->getEditParam();
        if (edit.getScaleFixedRatio().value_or(false) == on)
            continue;
        edit.setScaleFixedRatio(on);
        outcome.flagChanged = true;
        const cmn::DimDouble own = edit.getScaleRatio() ? *edit.getScaleRatio() : cmn::DimDouble(100.0, 100.0);
        const double w = own.getWidth();
        const double h = own.getHeight();
        // Switching off, or percentages that are already equal, needs only the flag.
        if (!on || w == h)
            continue;
        const OrgTrims trims = _keepTrims(edit);
        const cmn::DimDouble full = getFullSize(*jobs[i]);
        cmn::DimDouble& ratio = _ratio(edit);
        cmn::DimDouble& scale = _scale(edit);
        // The smaller percent is raised to the larger; the raised direction may not pass its
        // maximum, which then sets the common percent.
        const bool raiseFeed = w > h;
        const double common = raiseFeed ? w : h;
        const double fullRaised = raiseFeed ? heightOf(full) : widthOf(full);
        const std::optional<double> max =
            ScaleLimits::at(raiseFeed ? limits.i_mmFeedMax_a : limits.i_mmScanMax_a, i);
        double percent = common;
        double raised = common * fullRaised / 100.0;
        // Take 80 x 50 percent, a full height of 300 and a maximum of 180. Raising feed to 80
        // would give 240, so the height becomes 180 and the common percent 180 / 300 * 100 = 60.
        if (max && raised > *max) {
            raised = *max;
            percent = *max / fullRaised * 100.0;
        }
        ratio.setWidth(percent);
        ratio.setHeight(percent);
        if (raiseFeed) {
            scale.setHeight(raised);
            // The other direction keeps its stored size unless the limit changed the percent; in
            // the example the width drops from 80 to 60 percent of the full width.
            if (percent != common)
                scale.setWidth(percent * full.getWidth() / 100.0);
        } else {
            scale.setWidth(raised);
            if (percent != common)
                scale.setHeight(percent * full.getHeight() / 100.0);
        }
        _restoreTrims(edit, trims);
        outcome.scaleChanged = true;
    }
    return outcome;
}

BasicScaleRule::Outcome BasicScaleRule::setScaling(const Jobs& jobs, bool on)
{
    Outcome outcome;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (!job)
            continue;
        XmlEdit& edit = *job->getEditParam();
        if (edit.getScaling().value_or(false) == on)
            continue;
        edit.setScaling(on);
        outcome.flagChanged = true;
        const cmn::DimDouble own = edit.getScaleRatio() ? *edit.getScaleRatio() : cmn::DimDouble(100.0, 100.0);
        // Switching on keeps the stored percent, and a job at 100 x 100 has nothing to reset; both
        // change only the flag.
        if (on || (own.getWidth() == 100.0 && own.getHeight() == 100.0))
            continue;
        const OrgTrims trims = _keepTrims(edit);
        edit.setScaleRatio(std::make_shared<cmn::DimDouble>(100.0, 100.0));
        edit.setScale(std::make_shared<cmn::DimDouble>(getFullSize(*job)));
        _restoreTrims(edit, trims);
        outcome.scaleChanged = true;
    }
    return outcome;
}

// Applies the limits to existing scales. Each size is calculated anew from its clamped percent, so
// 120 percent with a maximum of 100 ends at the full page size. A job without a ratio enters at
// 100 percent.
void BasicScaleRule::correct(const Jobs& jobs, const ScaleLimits& limits)
{
    for (int i = 0; i < jobs.size(); ++i) {
        if (!jobs[i])
            continue;
        XmlEdit& edit = *jobs[i]->getEditParam();
        const OrgTrims trims = _keepTrims(edit);
        cmn::DimDouble& ratio = _ratio(edit);
        cmn::DimDouble& scale = _scale(edit);
        double scan = ratio.getWidth();
        double feed = ratio.getHeight();
        clampRatios(scan, feed, limits, i);
        const cmn::DimDouble full = getFullSize(*jobs[i]);
        ratio.setWidth(scan);
        ratio.setHeight(feed);
        scale.setWidth(scan * full.getWidth() / 100.0);
        scale.setHeight(feed * full.getHeight() / 100.0);
        _restoreTrims(edit, trims);
    }
}

} // namespace rip
