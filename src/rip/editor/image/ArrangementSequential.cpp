/*
 * Stacks jobs along the feed, one to a row, either all of them afresh or just the named ones
 * behind those already placed. Both entry points build the same column of jobs and sizes and
 * differ in the feed start they choose; ArrangementRows does the aligning and returns the anchors
 * by index.
 */
#include "rip/editor/image/ArrangementSequential.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"

namespace rip {

namespace {

// Parallel lists: entry i of both describes the same job. The job pointers are borrowed from the
// caller's list, which must outlive the column.
struct Column
{
    QList<EditJobStructure*> jobs;
    QList<cmn::DimDouble> sizes;
};

// Null names take all jobs; otherwise just those whose sub-folder is named. The order is that of
// the job list, not of the names.
Column columnOf(const IfJobArrangement::Jobs& jobs, const QStringList* names)
{
    Column c;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (names && !names->contains(job->getSubDir()))
            continue;
        c.jobs.append(job.get());
        c.sizes.append(JobSizeCalc::getJobSize(job.get()));
    }
    return c;
}

// One job per row from the feed start, the column aligned by the scan policy.
void place(AbXmlArea& area, const cmn::DimDouble& gaps, const Column& column, double feedStart)
{
    ArrangementRows::placeColumn(area, gaps, column.sizes, feedStart, [&column](qsizetype i, double x, double y) {
        ArrangementRows::setOffset(*column.jobs[i], x, y);
    });
}

} // namespace

void ArrangementSequential::rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs)
{
    const Column column = columnOf(jobs, nullptr);
    // An empty list is left alone; else the full length, gaps included, decides the feed start.
    if (!column.jobs.isEmpty())
        place(area, gaps, column,
              ArrangementRows::blockStart(area, false, ArrangementRows::columnLength(gaps, column.sizes)));
}

void ArrangementSequential::arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps,
                                        const Jobs& jobs, const std::optional<QStringList>& names)
{
    if (!names || names->isEmpty())
        return;
    const Column column = columnOf(jobs, &*names);
    // Names that match no job leave the offsets untouched.
    if (column.jobs.isEmpty())
        return;
    // The new jobs follow the others along the feed; with no other job they start the block.
    const std::optional<cmn::RectDouble> existing =
        ArrangementCondition::getJobsArrangementRect(print, area, jobs, *names);
    // Others ending at 150 with a feed gap of 10 put the first new job's near edge at 160.
    place(area, gaps, column,
          existing ? existing->getY() + existing->getHeight() + gaps.getHeight()
                   : ArrangementRows::blockStart(area, false, ArrangementRows::columnLength(gaps, column.sizes)));
}

} // namespace rip
