/*
 * Places jobs in rows across the media, either all of them afresh or just the named ones behind
 * those already placed. Both entry points collect the jobs and their sizes in two parallel lists,
 * choose a feed start and let ArrangementRows compute the anchors, which are written back into the
 * jobs.
 */
#include "rip/editor/image/ArrangementNest.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"

namespace rip {

namespace {

// Places the jobs row by row from the block's start.
void place(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<EditJobStructure*>& jobs,
           const QList<ArrangementRows::Piece>& pieces, double feedStart)
{
    // The index counts pieces, so jobs and pieces must have the same length and order.
    ArrangementRows::placeRows(area, gaps, pieces, feedStart, [&jobs](qsizetype i, double x, double y) {
        ArrangementRows::setOffset(*jobs[i], x, y);
    });
}

} // namespace

void ArrangementNest::rearrangement(AbXmlArea& area, const cmn::DimDouble& gaps, const Jobs& jobs)
{
    QList<EditJobStructure*> placed;
    QList<ArrangementRows::Piece> pieces;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        // Only the first job restarts, which opens the first row without a leading gap.
        pieces.append({JobSizeCalc::getJobSize(job.get()), placed.isEmpty()});
        placed.append(job.get());
    }
    if (!placed.isEmpty())
        place(area, gaps, placed, pieces,
              ArrangementRows::blockStart(area, false, ArrangementRows::rowsLength(area, gaps, pieces)));
}

void ArrangementNest::arrangement(const XmlPrint& print, AbXmlArea& area, const cmn::DimDouble& gaps,
                                  const Jobs& jobs, const std::optional<QStringList>& names)
{
    // Without names there is nothing new to place, and the stored offsets stay as they are.
    if (!names || names->isEmpty())
        return;
    QList<EditJobStructure*> placed;
    QList<ArrangementRows::Piece> pieces;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        if (!names->contains(job->getSubDir()))
            continue;
        pieces.append({JobSizeCalc::getJobSize(job.get()), job->getSubDir() == names->first()});
        placed.append(job.get());
    }
    if (placed.isEmpty())
        return;
    // The new jobs follow the others along the feed; with no other job they start the block.
    const std::optional<cmn::RectDouble> existing =
        ArrangementCondition::getJobsArrangementRect(print, area, jobs, *names);
    // With others at y 0 and height 200 and a feed gap of 10, the new rows start at 210.
    place(area, gaps, placed, pieces,
          existing ? existing->getY() + existing->getHeight() + gaps.getHeight()
                   : ArrangementRows::blockStart(area, false, ArrangementRows::rowsLength(area, gaps, pieces)));
}

} // namespace rip
