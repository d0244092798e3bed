#include "rip/editor/image/ArrangementNest.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"

#include <algorithm>

namespace rip {

namespace {

struct Placed
{
    EditJobStructure* job;
    cmn::DimDouble size;
    bool restart; // starts a row where it stands, whatever the row before
};

// The rows of the jobs: a job joins the row while the row stays narrower than the area.
class Rows
{
public:
    Rows(double areaWidth, const cmn::DimDouble& gaps) : i_dArea(areaWidth), i_dmGaps(gaps) {}

    // Adds a job; true when it opened a new row after a finished one.
    bool add(const Placed& p)
    {
        const double w = p.size.getWidth();
        const double h = p.size.getHeight();
        if (p.restart) {
            i_dWidth = w;
            i_dHeight = h;
            return false;
        }
        const double t = i_dWidth + i_dmGaps.getWidth() + w;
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
        if (i_dWidth != 0.0)
            _finishRow();
        return {i_dWidest, i_dLength};
    }

private:
    void _finishRow()
    {
        i_dWidest = std::max(i_dWidest, i_dWidth);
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

// Places the jobs row by row from the block's start.
void place(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<Placed>& placed, double feedStart)
{
    const double areaWidth = ArrangementRows::areaExtent(area, true);
    Rows measure(areaWidth, gaps);
    for (const Placed& p : placed)
        measure.add(p);
    const double scanStart = ArrangementRows::blockStart(area, true, measure.block().getWidth());
    Rows rows(areaWidth, gaps);
    for (const Placed& p : placed) {
        const double before = rows.height();
        if (rows.add(p))
            feedStart += before + gaps.getHeight();
        const double w = p.size.getWidth();
        ArrangementRows::setOffset(*p.job, scanStart + rows.width() - w + ArrangementRows::anchorOffset(area, true, w),
                                   feedStart + ArrangementRows::anchorOffset(area, false, p.size.getHeight()));
    }
}

// The length of the block along the feed.
double blockLength(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<Placed>& placed)
{
    Rows measure(ArrangementRows::areaExtent(area, true), gaps);
    for (const Placed& p : placed)
        measure.add(p);
    return measure.block().getHeight();
}

} // namespace

void ArrangementNest::rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs)
{
    QList<Placed> placed;
    for (const std::shared_ptr<EditJobStructure>& job : jobs)
        placed.append({job.get(), JobSizeCalc::getJobSize(job.get()), placed.isEmpty()});
    if (!placed.isEmpty())
        place(area, gaps, placed, ArrangementRows::blockStart(area, false, blockLength(area, gaps, placed)));
}

void ArrangementNest::arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps,
                                  const Jobs& jobs, const std::optional<QStringList>& names)
{
    if (!names || names->isEmpty())
        return;
    QList<Placed> placed;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (names->contains(job->getSubDir()))
            placed.append({job.get(), JobSizeCalc::getJobSize(job.get()), job->getSubDir() == names->first()});
    }
    if (placed.isEmpty())
        return;
    // The new jobs follow the others along the feed; with no other job they start the block.
    const std::optional<cmn::RectDouble> existing =
        ArrangementCondition::getJobsArrangementRect(print, area, jobs, *names);
    place(area, gaps, placed,
          existing ? existing->getY() + existing->getHeight() + gaps.getHeight()
                   : ArrangementRows::blockStart(area, false, blockLength(area, gaps, placed)));
}

} // namespace rip
