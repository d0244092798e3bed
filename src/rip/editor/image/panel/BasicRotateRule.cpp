/*
 * Applies rotation, mirroring and moves directly to the edit parameters and positions of the given
 * jobs, skipping null entries. rotate and mirror handle each job by itself and also adapt the
 * trims that depend on the orientation. move treats the jobs as one block: a first pass finds the
 * distance that fits them, a second applies it. No state is kept between calls.
 */
#include "rip/editor/image/panel/BasicRotateRule.h"

#include "cmn/math/PtDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/XmlEdit.h"

#include <utility>

namespace rip {

namespace {

bool sideways(int angle)
{
    return angle == XmlEdit::IDX_ROTATE_90 || angle == XmlEdit::IDX_ROTATE_270;
}

// Works on the object behind the pointer, so the job's own size changes without a setter call; a
// size that is not set stays unset.
void swapSides(const std::shared_ptr<cmn::DimDouble>& d)
{
    if (!d)
        return;
    const double width = d->getWidth();
    d->setWidth(d->getHeight());
    d->setHeight(width);
}

} // namespace

void BasicRotateRule::processRotate(EditJobStructure& job, int oldAngle)
{
    XmlEdit& edit = *job.getEditParam();
    const int angle = edit.getRotate().value_or(0);
    // From 0 to 90 the sides swap, from 90 to 270 they do not: the job is sideways before and
    // after.
    if (sideways(oldAngle) != sideways(angle)) {
        swapSides(edit.getScaleRatio());
        swapSides(edit.getScale());
    }
    // The remainder keeps the sign of the dividend in C++: from 270 to 0 gives -270, and adding
    // 360 makes it the quarter turn 90.
    int turn = (angle - oldAngle) % 360;
    if (turn < 0)
        turn += 360;
    // All four trims are copied first, because the assignments below form a ring and would
    // otherwise read values already replaced.
    const XmlEdit::OptDouble top = edit.getTrimTop();
    const XmlEdit::OptDouble left = edit.getTrimLeft();
    const XmlEdit::OptDouble bottom = edit.getTrimBottom();
    const XmlEdit::OptDouble right = edit.getTrimRight();
    switch (turn) {
    case 90:
        // What was at the right edge is at the top after 90 degrees, so the image turns
        // counter-clockwise.
        edit.setTrimTop(right);
        edit.setTrimRight(bottom);
        edit.setTrimBottom(left);
        edit.setTrimLeft(top);
        break;
    case 180:
        edit.setTrimTop(bottom);
        edit.setTrimBottom(top);
        edit.setTrimLeft(right);
        edit.setTrimRight(left);
        break;
    case 270:
        edit.setTrimTop(left);
        edit.setTrimLeft(bottom);
        edit.setTrimBottom(right);
        edit.setTrimRight(top);
        break;
    default:
        break;
    }
}

bool BasicRotateRule::rotate(const Jobs& jobs, int angle)
{
    bool changed = false;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (!job)
            continue;
        XmlEdit& edit = *job->getEditParam();
        const int old = edit.getRotate().value_or(0);
        if (old == angle)
            continue;
        // The new angle has to be stored first: processRotate reads it from the job and gets only
        // the old one as argument.
        edit.setRotate(angle);
        processRotate(*job, old);
        changed = true;
    }
    return changed;
}

bool BasicRotateRule::mirror(const Jobs& jobs, bool on)
{
    bool changed = false;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (!job)
            continue;
        XmlEdit& edit = *job->getEditParam();
        if (edit.getMirror().value_or(false) == on)
            continue;
        edit.setMirror(on);
        const int angle = edit.getRotate().value_or(0);
        if (angle == XmlEdit::IDX_ROTATE_0 || angle == XmlEdit::IDX_ROTATE_180) {
            const XmlEdit::OptDouble left = edit.getTrimLeft();
            edit.setTrimLeft(edit.getTrimRight());
            edit.setTrimRight(left);
        } else if (sideways(angle)) {
            const XmlEdit::OptDouble top = edit.getTrimTop();
            edit.setTrimTop(edit.getTrimBottom());
            edit.setTrimBottom(top);
        }
        changed = true;
    }
    return changed;
}

BasicRotateRule::Move BasicRotateRule::move(const Jobs& jobs, bool scan, double value, double min, double max)
{
    Move result;
    if (jobs.isEmpty() || !jobs.first())
        return result;
    const auto coordinate = [scan](const EditJobStructure& job) {
        const cmn::PtDouble at = job.getPositionJob().getOffset().value_or(cmn::PtDouble());
        return scan ? at.getX() : at.getY();
    };
    result.lead = coordinate(*jobs.first());
    if (value == result.lead)
        return result;
    double d = value - result.lead;
    // With max 50, a lead job at 10 and another at 40, typing 30 asks for a distance of 20; the
    // second job cuts that to 10, so the lead job ends at 20.
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (!job)
            continue;
        const double own = coordinate(*job);
        if (own + d < min)
            d = min - own;
        if (own + d > max)
            d = max - own;
    }
    result.delta = d;
    result.cut = value - result.lead != d;
    if (d == 0.0)
        return result;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (!job)
            continue;
        PositionJob& position = job->getPositionJob();
        cmn::PtDouble at = position.getOffset().value_or(cmn::PtDouble());
        if (scan)
            at.setX(at.getX() + d);
        else
            at.setY(at.getY() + d);
        position.setOffset(at);
    }
    return result;
}

} // namespace rip
