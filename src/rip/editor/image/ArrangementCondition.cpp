/*
 * Computes the rectangles that jobs and tiles cover on the print area by turning each stored
 * anchor offset back into a near edge and attaching the output size. The first job of a list
 * chooses the route: a block by its whole output, a tiled job by its chosen tiles, otherwise the
 * union over the jobs. The extended variants pass that result through the duplex widening.
 * ArrangementNest and ArrangementSequential use the job union to find where newly added jobs may
 * start.
 */
#include "rip/editor/image/ArrangementCondition.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PositionTile.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"

#include <algorithm>

namespace rip {

namespace {

constexpr qint32 DUPLEX_RECTO = 1;

// A missing offset counts as 0 on both axes, so an unplaced job is measured with its anchor at the
// origin.
cmn::RectDouble placed(AbXmlArea& area, const std::optional<cmn::PtDouble>& offset, double width, double height)
{
    const double x = offset ? offset->getX() : 0.0;
    const double y = offset ? offset->getY() : 0.0;
    return {ArrangementCondition::nearEdge(area, true, x, width), ArrangementCondition::nearEdge(area, false, y, height),
            width, height};
}

} // namespace

// Works from far edges, so a gap between the two is included: spans 0 to 10 and 30 to 50 give
// start 0 and width 50.
cmn::RectDouble unionOf(const cmn::RectDouble& a, const cmn::RectDouble& b)
{
    const double x = std::min(a.getX(), b.getX());
    const double y = std::min(a.getY(), b.getY());
    const double right = std::max(a.getX() + a.getWidth(), b.getX() + b.getWidth());
    const double top = std::max(a.getY() + a.getHeight(), b.getY() + b.getHeight());
    return {x, y, right - x, top - y};
}

double ArrangementCondition::nearEdge(AbXmlArea& area, bool scanAxis, double offset, double size)
{
    // Undoes what the placing code does when it adds anchorOffset: under the centre policy with a
    // fixed origin, offset 100 and size 40 give 100 - 20 = 80.
    return offset - ArrangementRows::anchorOffset(area, scanAxis, size);
}

bool ArrangementCondition::_isBlock(Job job)
{
    const std::shared_ptr<XmlEdit> edit = job->getEditParam();
    // A missing copy count means 1 and a missing panel type means 0. The page test is for
    // inequality, so a job with 0 pages is a block too.
    return job->getPages() != 1 || edit->getDuplicateCount().value_or(1) > 1 || edit->getPanelType().value_or(0) != 0;
}

bool ArrangementCondition::_isTiled(Job job)
{
    return job->getEditParam()->getTiling().value_or(false);
}

cmn::RectDouble ArrangementCondition::_getJobRect(const XmlPrint& print, AbXmlArea& area, Job job)
{
    const cmn::DimDouble size = JobSizeCalc::getJobOutputSize(print, job);
    return placed(area, job->getPositionJob().getOffset(), size.getWidth(), size.getHeight());
}

cmn::RectDouble ArrangementCondition::getArrangementRect(const XmlPrint& print, AbXmlArea& area, Job job)
{
    if (job == nullptr)
        return {};
    // Block wins over tiled: a tiled job with two copies is still measured by its whole output.
    if (!_isBlock(job) && _isTiled(job))
        return getTilesArrangementRect(area, job);
    return _getJobRect(print, area, job);
}

cmn::RectDouble ArrangementCondition::getArrangementRect(const XmlPrint& print, AbXmlArea& area, const Jobs& jobs)
{
    if (jobs.isEmpty())
        return {};
    // The first entry must not be null, because both tests below dereference it.
    const Job first = jobs.first().get();
    if (_isBlock(first))
        return _getJobRect(print, area, first);
    if (_isTiled(first))
        return getTilesArrangementRect(area, first);
    // An empty name list excludes no job, and the list is not empty here, so the union has a
    // value.
    return getJobsArrangementRect(print, area, jobs, {}).value_or(cmn::RectDouble());
}

cmn::RectDouble ArrangementCondition::getExtendArrangementRect(AbXmlArea& area, const XmlLayout& layout,
                                                               const XmlPrint& print, Job job)
{
    return toDuplexRect(area, layout, getArrangementRect(print, area, job));
}

cmn::RectDouble ArrangementCondition::getExtendArrangementRect(AbXmlArea& area, const XmlLayout& layout,
                                                               const XmlPrint& print, const Jobs& jobs)
{
    return toDuplexRect(area, layout, getArrangementRect(print, area, jobs));
}

std::optional<cmn::RectDouble> ArrangementCondition::getJobsArrangementRect(const XmlPrint& print, AbXmlArea& area,
                                                                            const Jobs& jobs, const QStringList& names)
{
    // Starts as no rectangle instead of a zero one, which would stretch the union to the origin
    // even when every job lies away from it.
    std::optional<cmn::RectDouble> all;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        // The names are those to leave out: the arrangements pass the jobs about to be placed and
        // get back the space taken by the others.
        if (names.contains(job->getSubDir()))
            continue;
        const cmn::RectDouble rect = _getJobRect(print, area, job.get());
        all = all ? unionOf(*all, rect) : rect;
    }
    return all;
}

cmn::RectDouble ArrangementCondition::_getTileArrangementRect(AbXmlArea& area, Job job, const QPoint& tile)
{
    const PositionJob& position = job->getPositionJob();
    const int index = position.getTileIndex(tile);
    if (index < 0)
        return {};
    // The size is asked for this particular tile, not for the job as a whole.
    const cmn::DimDouble size = JobSizeCalc::getTileSize(job, &tile);
    return placed(area, position.getPosition(index).getOffset(), size.getWidth(), size.getHeight());
}

cmn::RectDouble ArrangementCondition::getTilesArrangementRect(AbXmlArea& area, Job job)
{
    const XmlEdit::TileListRef tiles = job->getEditParam()->getTilePrintTile();
    if (!tiles || tiles->isEmpty())
        return {};
    std::optional<cmn::RectDouble> all;
    for (const QPoint& tile : *tiles) {
        const cmn::RectDouble rect = _getTileArrangementRect(area, job, tile);
        all = all ? unionOf(*all, rect) : rect;
    }
    // The list was found non-empty above, so the loop has set a value.
    return *all;
}

cmn::RectDouble ArrangementCondition::toDuplexRect(AbXmlArea& area, const XmlLayout& layout,
                                                   const cmn::RectDouble& rect)
{
    // Anything but recto returns unchanged before the cast below is reached; with recto set, that
    // reference cast throws std::bad_cast for an area that is not an XmlAreaV.
    if (layout.getDuplexPrint().value_or(0) != DUPLEX_RECTO)
        return rect;
    (void)dynamic_cast<XmlAreaV&>(area); // the duplex rule belongs to roll media
    cmn::RectDouble wide = rect;
    // The far edge stays put while the near edge moves to 0: x 30 and width 100 become x 0 and
    // width 130. The width has to grow before x is cleared. A rectangle starting at or before 0
    // keeps its x and width.
    if (wide.getX() > 0.0) {
        wide.setWidth(wide.getWidth() + wide.getX());
        wide.setX(0.0);
    }
    wide.setHeight(JobSizeCalc::quantizeDuplexHeight(wide.getHeight()));
    return wide;
}

} // namespace rip
