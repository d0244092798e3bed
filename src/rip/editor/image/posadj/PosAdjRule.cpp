/*
 * Works out job offsets in millimetres for two tasks: putting a job's own mark on a register mark,
 * and lining jobs up with the first of a list. moveOntoMark runs areaOrigin, then markOffset once
 * per axis, and moveJob writes the result. superpose turns the first job's offset into a flush
 * point and solves the same equation backwards for the others. Both read the area's placement
 * policy per axis, with an unset policy counting as corner, and report whether an offset was
 * written so that callers can skip needless updates.
 */
#include "rip/editor/image/posadj/PosAdjRule.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"

#include <exception>

namespace rip {

PosAdjRule::Mark PosAdjRule::readMark(const std::optional<cmn::PtDouble>& tenths, double maxScanMm, double maxFeedMm)
{
    // No point means state NONE, which stays distinct from a point that was read but lies outside
    // the table.
    if (!tenths)
        return {};
    const cmn::PtDouble mark(tenths->getX() / REG_MARK_DIVISOR, tenths->getY() / REG_MARK_DIVISOR);
    // The limits themselves are accepted. A reading of 1234 becomes 123.4 mm, which is an error on
    // a 100 mm table and normal on a 200 mm one. The point is returned in both cases.
    const bool wrong = mark.getX() < 0.0 || mark.getY() < 0.0 || mark.getX() > maxScanMm || mark.getY() > maxFeedMm;
    return {wrong ? REG_MARK_STATE_ERR : REG_MARK_STATE_NORMAL, mark};
}

cmn::PtDouble PosAdjRule::areaOrigin(AbXmlArea& area)
{
    const AbXmlArea::RectRef printArea = area.queryPrintArea();
    const AbXmlArea::PtRef origin = area.getOrgPosition();
    const double x = printArea ? printArea->getX() : 0.0;
    const double y = printArea ? printArea->getY() : 0.0;
    const double originX = origin ? origin->getX() : 0.0;
    const double originY = origin ? origin->getY() : 0.0;
    // OFFSET_CENTER is a marker and not a distance, so it must not be added to x. The feed axis
    // has no such case.
    return cmn::PtDouble(originX == AbXmlArea::OFFSET_CENTER ? x : x + originX, y + originY);
}

// The policy decides which part of the job the offset refers to, so the base grows by none, half
// or all of the size. With mark 100, origin 10, size 40 and inJob 5 the result is 85 for corner,
// 105 for centre and 125 for terminal.
double PosAdjRule::markOffset(int policy, double markMm, double originMm, double scaledSizeMm, double inJobMm)
{
    double base = 0.0;
    switch (policy) {
    case AbXmlArea::IDX_PLCY_CORNER:
        base = markMm - originMm;
        break;
    case AbXmlArea::IDX_PLCY_CENTER:
        base = markMm - originMm + scaledSizeMm / 2.0;
        break;
    case AbXmlArea::IDX_PLCY_TERMINAL:
        base = markMm - originMm + scaledSizeMm;
        break;
    default:
        break;
    }
    return base - inJobMm;
}

bool PosAdjRule::moveOntoMark(EditJobStructure& job, AbXmlArea& area, const cmn::PtDouble& mark, const cmn::PtDouble& inJob)
{
    const cmn::PtDouble origin = areaOrigin(area);
    // Without a scale the size counts as 0, and the three policies then give the same offset.
    const std::shared_ptr<cmn::DimDouble> scale = job.getEditParam()->getScale();
    const double width = scale ? scale->getWidth() : 0.0;
    const double height = scale ? scale->getHeight() : 0.0;
    const cmn::PtDouble moved(
        markOffset(area.getPlacePolicyScan().value_or(AbXmlArea::IDX_PLCY_CORNER), mark.getX(), origin.getX(), width, inJob.getX()),
        markOffset(area.getPlacePolicyFeed().value_or(AbXmlArea::IDX_PLCY_CORNER), mark.getY(), origin.getY(), height, inJob.getY()));
    return moveJob(job, moved);
}

bool PosAdjRule::moveJob(EditJobStructure& job, const cmn::PtDouble& offset)
{
    PositionJob& position = job.getPositionJob();
    const cmn::PtDouble now = position.getOffset().value_or(cmn::PtDouble(0.0, 0.0));
    // An unset offset counts as 0,0, so moving such a job to 0,0 writes nothing and returns false.
    // The comparison is exact, without a tolerance.
    if (now.getX() == offset.getX() && now.getY() == offset.getY())
        return false;
    position.setOffset(offset);
    return true;
}

std::shared_ptr<AbInfArea> PosAdjRule::tableInformation()
{
    try {
        return InfAreaFactory::getInstance().create();
    } catch (const std::exception&) {
        // A model without table information reads nothing from the table.
        return nullptr;
    }
}

PosAdjRule::Side PosAdjRule::sideOnScan(int flush)
{
    switch (flush) {
    case FLUSH_LEFT:
        return Side::FAR;
    case FLUSH_RIGHT:
        return Side::NEAR;
    case FLUSH_CENTER:
        return Side::CENTER;
    default:
        return Side::NONE;
    }
}

PosAdjRule::Side PosAdjRule::sideOnFeed(int flush)
{
    switch (flush) {
    case FLUSH_TOP:
        return Side::FAR;
    case FLUSH_BOTTOM:
        return Side::NEAR;
    case FLUSH_CENTER:
        return Side::CENTER;
    default:
        return Side::NONE;
    }
}

namespace {

// How far the flush point lies from the offset, in sizes: point = x + k * w, move x = P - k * w.
std::optional<double> flushShare(int policy, PosAdjRule::Side side)
{
    using S = PosAdjRule::Side;
    // The share depends on which point the offset names: the near edge for corner, the middle for
    // centre, the far edge for terminal. The far edge is therefore 1, 0.5 or 0 sizes away from it.
    if (side == S::NONE)
        return std::nullopt;
    switch (policy) {
    case AbXmlArea::IDX_PLCY_CORNER:
        return side == S::FAR ? 1.0 : side == S::NEAR ? 0.0 : 0.5;
    case AbXmlArea::IDX_PLCY_CENTER:
        return side == S::FAR ? 0.5 : side == S::NEAR ? -0.5 : 0.0;
    case AbXmlArea::IDX_PLCY_TERMINAL:
        return side == S::FAR ? 0.0 : side == S::NEAR ? -1.0 : -0.5;
    default:
        return std::nullopt;
    }
}

} // namespace

double PosAdjRule::flushPoint(int policy, Side side, double offset, double size)
{
    const std::optional<double> share = flushShare(policy, side);
    return share ? offset + *share * size : offset;
}

// Inverse of flushPoint for the same policy and side. Under the centre policy, a far edge at 60
// puts a job of size 30 at 60 - 0.5 * 30 = 45. Without a share the old offset is kept.
double PosAdjRule::flushMove(int policy, Side side, double p, double offset, double size)
{
    const std::optional<double> share = flushShare(policy, side);
    return share ? p - *share * size : offset;
}

bool PosAdjRule::superpose(const XmlPrint& print, AbXmlArea& area, const QList<std::shared_ptr<EditJobStructure>>& jobs,
                           int scanFlush, int feedFlush)
{
    // The first job is only the reference and is never moved, so fewer than two jobs leave nothing
    // to do. The list entries must not be null.
    if (jobs.size() < 2)
        return false;
    const int scanPolicy = area.getPlacePolicyScan().value_or(AbXmlArea::IDX_PLCY_CORNER);
    const int feedPolicy = area.getPlacePolicyFeed().value_or(AbXmlArea::IDX_PLCY_CORNER);
    const Side scanSide = sideOnScan(scanFlush);
    const Side feedSide = sideOnFeed(feedFlush);
    const auto offsetOf = [](const EditJobStructure& job) {
        return job.getPositionJob().getOffset().value_or(cmn::PtDouble(0.0, 0.0));
    };
    const EditJobStructure& reference = *jobs.first();
    const cmn::DimDouble referenceSize = JobSizeCalc::getJobOutputSize(print, &reference);
    const cmn::PtDouble at = offsetOf(reference);
    const double px = flushPoint(scanPolicy, scanSide, at.getX(), referenceSize.getWidth());
    const double py = flushPoint(feedPolicy, feedSide, at.getY(), referenceSize.getHeight());
    bool moved = false;
    for (qsizetype i = 1; i < jobs.size(); ++i) {
        EditJobStructure& job = *jobs[i];
        const cmn::DimDouble size = JobSizeCalc::getJobOutputSize(print, &job);
        const cmn::PtDouble offset = offsetOf(job);
        // Jobs already flush on both axes are skipped, so a second run with the same input
        // normally reports no move.
        if (flushPoint(scanPolicy, scanSide, offset.getX(), size.getWidth()) == px
            && flushPoint(feedPolicy, feedSide, offset.getY(), size.getHeight()) == py)
            continue;
        // Each job uses its own output size. For centre flush under the corner policy, a reference
        // at 30 with width 100 has its point at 80, and a job of width 60 goes to 80 - 30 = 50.
        job.getPositionJob().setOffset(cmn::PtDouble(flushMove(scanPolicy, scanSide, px, offset.getX(), size.getWidth()),
                                                     flushMove(feedPolicy, feedSide, py, offset.getY(), size.getHeight())));
        moved = true;
    }
    return moved;
}

} // namespace rip
