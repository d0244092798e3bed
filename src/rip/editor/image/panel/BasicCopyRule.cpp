#include "rip/editor/image/panel/BasicCopyRule.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

namespace {

double cut(double pitch, double min, double max)
{
    if (pitch > max)
        pitch = max;
    if (pitch < min)
        pitch = min;
    return pitch;
}

} // namespace

bool BasicCopyRule::setCount(EditJobStructure& job, int count)
{
    XmlEdit& edit = *job.getEditParam();
    if (edit.getDuplicateCount().value_or(1) == count)
        return false;
    edit.setDuplicateCount(count);
    edit.setDuplicateNest(count > 1);
    return true;
}

bool BasicCopyRule::setIntervalWay(EditJobStructure& job, int way)
{
    XmlEdit& edit = *job.getEditParam();
    if (edit.getDuplicateIntervalWay() == way)
        return false;
    edit.setDuplicateIntervalWay(way);
    return true;
}

bool BasicCopyRule::setSpace(EditJobStructure& job, bool scan, double mm)
{
    XmlEdit& edit = *job.getEditParam();
    const XmlEdit::OptDouble stored = scan ? edit.getDuplicateMarginScan() : edit.getDuplicateMarginFeed();
    if (stored == mm)
        return false;
    if (scan)
        edit.setDuplicateMarginScan(mm);
    else
        edit.setDuplicateMarginFeed(mm);
    return true;
}

bool BasicCopyRule::setPitch(EditJobStructure& job, bool scan, double mm)
{
    XmlEdit& edit = *job.getEditParam();
    const XmlEdit::OptDouble stored = scan ? edit.getDuplicatePitchScan() : edit.getDuplicatePitchFeed();
    if (stored == mm)
        return false;
    if (scan)
        edit.setDuplicatePitchScan(mm);
    else
        edit.setDuplicatePitchFeed(mm);
    deriveSpace(job);
    return true;
}

bool BasicCopyRule::checkPitch(EditJobStructure& job, const PitchLimits& limits)
{
    XmlEdit& edit = *job.getEditParam();
    if (edit.getDuplicateCount().value_or(1) <= 1 || edit.getDuplicateIntervalWay() != XmlEdit::IDX_DUP_WAY_PITCH)
        return false;
    bool changed = false;
    const double scan = edit.getDuplicatePitchScan().value_or(0.0);
    const double scanCut = cut(scan, limits.scanMin, limits.scanMax);
    if (scanCut != scan) {
        edit.setDuplicatePitchScan(scanCut);
        changed = true;
    }
    const double feed = edit.getDuplicatePitchFeed().value_or(0.0);
    const double feedCut = cut(feed, limits.feedMin, limits.feedMax);
    if (feedCut != feed) {
        edit.setDuplicatePitchFeed(feedCut);
        changed = true;
    }
    deriveSpace(job);
    return changed;
}

void BasicCopyRule::deriveSpace(EditJobStructure& job)
{
    XmlEdit& edit = *job.getEditParam();
    if (edit.getDuplicateIntervalWay() != XmlEdit::IDX_DUP_WAY_PITCH)
        return;
    const cmn::DimDouble size = JobSizeCalc::getJobSize(&job);
    const double scan = edit.getDuplicatePitchScan().value_or(0.0) - size.getWidth();
    if (edit.getDuplicateMarginScan() != scan)
        edit.setDuplicateMarginScan(scan);
    const double feed = edit.getDuplicatePitchFeed().value_or(0.0) - size.getHeight();
    if (edit.getDuplicateMarginFeed() != feed)
        edit.setDuplicateMarginFeed(feed);
}

} // namespace rip
