#include "rip/editor/image/ArrangementSequential.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/AbXmlArea.h"

#include <algorithm>

namespace rip {

namespace {

struct Column
{
    QList<std::pair<EditJobStructure*, cmn::DimDouble>> jobs;
    double width = 0.0;
    double length = 0.0;
};

Column columnOf(const IfJobArrangement::Jobs& jobs, const cmn::DimDouble& gaps, const QStringList* names)
{
    Column c;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (names && !names->contains(job->getSubDir()))
            continue;
        const cmn::DimDouble size = JobSizeCalc::getJobSize(job.get());
        if (!c.jobs.isEmpty())
            c.length += gaps.getHeight();
        c.length += size.getHeight();
        c.width = std::max(c.width, size.getWidth());
        c.jobs.append({job.get(), size});
    }
    return c;
}

// One job per row from the feed start, the column aligned by the scan policy.
void place(AbXmlArea& area, const cmn::DimDouble& gaps, const Column& column, double feedStart)
{
    const double scanStart = ArrangementRows::blockStart(area, true, column.width);
    const double across = ArrangementRows::anchorOffset(area, true, column.width);
    for (const auto& [job, size] : column.jobs) {
        ArrangementRows::setOffset(*job, scanStart + across,
                                   feedStart + ArrangementRows::anchorOffset(area, false, size.getHeight()));
        feedStart += size.getHeight() + gaps.getHeight();
    }
}

} // namespace

void ArrangementSequential::rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs)
{
    const Column column = columnOf(jobs, gaps, nullptr);
    if (!column.jobs.isEmpty())
        place(area, gaps, column, ArrangementRows::blockStart(area, false, column.length));
}

void ArrangementSequential::arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps,
                                        const Jobs& jobs, const std::optional<QStringList>& names)
{
    if (!names || names->isEmpty())
        return;
    const Column column = columnOf(jobs, gaps, &*names);
    if (column.jobs.isEmpty())
        return;
    // The new jobs follow the others along the feed; with no other job they start the block.
    const std::optional<cmn::RectDouble> existing =
        ArrangementCondition::getJobsArrangementRect(print, area, jobs, *names);
    place(area, gaps, column,
          existing ? existing->getY() + existing->getHeight() + gaps.getHeight()
                   : ArrangementRows::blockStart(area, false, column.length));
}

} // namespace rip
