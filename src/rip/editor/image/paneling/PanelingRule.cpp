/*
 * Holds the arithmetic and job changes behind the paneling widgets, as functions without state of
 * their own. The counting functions build on fitCount(), while setType() and recomputeArea() write
 * to the job's edit parameters and tell the caller whether anything changed.
 */
#include "rip/editor/image/paneling/PanelingRule.h"

#include "cmn/math/NumUtil.h"
#include "cmn/math/PtDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/XmlEdit.h"

#include <algorithm>

namespace rip {

PanelingRule::TypeChange PanelingRule::setType(EditJobStructure& job, int type)
{
    XmlEdit& edit = *job.getEditParam();
    // An unset type counts as off. Choosing the stored type again leaves early, so the cut line,
    // marks and offset are not reset a second time.
    const int stored = edit.getPanelType().value_or(0);
    if (stored == type)
        return {};
    edit.setPanelType(type);
    if (type != 0) {
        edit.setPrintCutline(false);
        edit.setRegisterMarkShape(0);
    }
    if (type == 4) {
        PositionJob& position = job.getPositionJob();
        cmn::PtDouble offset = position.getOffset().value_or(cmn::PtDouble(0.0, 0.0));
        // Only x is replaced; a stored y offset is kept.
        offset.setX(SEAL_EDGE_MM);
        position.setOffset(offset);
    }
    return {true, stored == 0};
}

int PanelingRule::clampNumerator(int numerator, int mother)
{
    // The lower bound is applied last, so a mother of 1 or less still gives 1. With mother 4, a
    // typed 7 becomes 3 and 0 becomes 1.
    return std::max(1, std::min(numerator, mother - 1));
}

int PanelingRule::fitCount(double largestMm, double extendedMm)
{
    // Written as a negation so that NaN also ends here instead of reaching the division.
    if (!(extendedMm > 0.0))
        return MAX_COUNT;
    return std::clamp(cmn::NumUtil::toInt(largestMm / extendedMm), 0, MAX_COUNT);
}

int PanelingRule::clampRepeats(int typed, double largestMm, double extendedMm)
{
    const int most = fitCount(largestMm, extendedMm);
    if (typed > most)
        typed = most;
    // When not even one fits, most is 0 and the result is still 1.
    return typed <= 0 ? 1 : typed;
}

int PanelingRule::maxSeals(double largestScanMm, double largestFeedMm, double extendedScanMm, double extendedFeedMm)
{
    // Multiplied in 64 bits, since two counts near MAX_COUNT would overflow an int before the cap
    // applies.
    const qint64 seals = qint64(fitCount(largestFeedMm, extendedFeedMm)) * qint64(fitCount(largestScanMm, extendedScanMm));
    return int(std::min<qint64>(seals, MAX_COUNT));
}

bool PanelingRule::recomputeArea(EditJobStructure& job)
{
    XmlEdit& edit = *job.getEditParam();
    if (edit.getPanelSizeWay().value_or(0) != XmlEdit::IDX_PANEL_WAY_NUM)
        return false;
    // An unset count is one repeat; an extended size of 210 mm with 3 repeats gives 630 mm.
    const double scan = edit.calcExtendedScanMm() * edit.getPanelScanCounts().value_or(1);
    const double feed = edit.calcExtendedFeedMm() * edit.getPanelFeedCounts().value_or(1);
    bool changed = false;
    if (edit.getPanelScanSize() != scan) {
        edit.setPanelScanSize(scan);
        changed = true;
    }
    if (edit.getPanelFeedSize() != feed) {
        edit.setPanelFeedSize(feed);
        changed = true;
    }
    return changed;
}

} // namespace rip
