#pragma once

#include "cmn/math/RectDouble.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class EditJobStructure;
class XmlLayout;
class XmlPrint;

// Where placed jobs and tiles lie on the print area, in mm (x across the media, y along it),
// from their stored offsets. A stored offset is the job's anchor: its near corner (place
// policy corner), its middle (centre) or its far corner (terminal), per axis; on the scan axis
// centre counts only while the origin has a fixed x (not -1).
class ArrangementCondition final
{
public:
    ArrangementCondition() = delete;

    using Job = const EditJobStructure*;
    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    // One job: a job of several pages or copies or with paneling by its whole output, a tiled
    // job by its tiles, else by its image. Empty for a null job.
    static cmn::RectDouble getArrangementRect(const XmlPrint& print, AbXmlArea& area, Job job);
    // A layout: the first job decides whether it is laid out alone (pages, copies, paneling,
    // tiles) or whether the rectangle holds every job. Empty for an empty list.
    static cmn::RectDouble getArrangementRect(const XmlPrint& print, AbXmlArea& area, const Jobs& jobs);
    // The same widened for duplex printing (recto) when the layout prints both sides.
    static cmn::RectDouble getExtendArrangementRect(AbXmlArea& area, const XmlLayout& layout, const XmlPrint& print,
                                                    Job job);
    static cmn::RectDouble getExtendArrangementRect(AbXmlArea& area, const XmlLayout& layout, const XmlPrint& print,
                                                    const Jobs& jobs);
    // The smallest rectangle holding the jobs whose sub-folder is not named; none when no job
    // is left.
    static std::optional<cmn::RectDouble> getJobsArrangementRect(const XmlPrint& print, AbXmlArea& area,
                                                                 const Jobs& jobs, const QStringList& names);
    // One tile (tile number (column, row) from 1); empty when the job holds no placement of it.
    static cmn::RectDouble getTileArrangementRect(AbXmlArea& area, Job job, const QPoint& tile)
    {
        return _getTileArrangementRect(area, job, tile);
    }
    // The tiles chosen for printing; empty when none is.
    static cmn::RectDouble getTilesArrangementRect(AbXmlArea& area, Job job);

    // The near edge on one axis of a job of that size whose anchor is at the offset.
    static double nearEdge(AbXmlArea& area, bool scanAxis, double offset, double size);
    // The duplex widening of a rectangle (recto only): stretched to the origin edge across the
    // media, its height quantised.
    static cmn::RectDouble toDuplexRect(AbXmlArea& area, const XmlLayout& layout, const cmn::RectDouble& rect);

    static cmn::RectDouble _getTileArrangementRect(AbXmlArea& area, Job job, const QPoint& tile);

private:
    static cmn::RectDouble _getJobRect(const XmlPrint& print, AbXmlArea& area, Job job);
    // Laid out alone: several pages, several copies or paneling.
    static bool _isBlock(Job job);
    static bool _isTiled(Job job);
};

// The smallest rectangle holding both.
cmn::RectDouble unionOf(const cmn::RectDouble& a, const cmn::RectDouble& b);

} // namespace rip
