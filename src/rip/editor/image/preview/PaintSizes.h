#pragma once

#include "cmn/math/PtDouble.h"
#include "rip/editor/image/JobSizeCalc.h"

namespace rip {

// The size calculator's answers for the parts of a job, kept for the running paint of a
// viewer. Working a size out reads a dozen of the job's locked document properties, and one
// paint asks for the same sizes of every job, copy and panel several times over; the
// documents do not change while a viewer paints. Outside a paint every call works the size
// out afresh.
class PaintSizes final
{
public:
    PaintSizes() = delete;

    using Job = JobSizeCalc::Job;
    using Tile = JobSizeCalc::Tile;

    static cmn::DimDouble getJobSize(Job job);
    static cmn::DimDouble getJobEdgeSize(Job job);
    static cmn::DimDouble getJobCutlineSize(Job job);
    static cmn::DimDouble getJobRegMarkSize(Job job);
    static cmn::DimDouble getJobOutputSize(const XmlPrint& print, Job job);
    static cmn::DimDouble getDrawImageJobSize(Job job);
    static cmn::RectDouble getDrawImageJobRect(Job job);
    static cmn::DimDouble getPanelSize(Job job, int column, int row);
    static cmn::DimDouble getPanelEdgeSize(Job job, int column, int row);
    static cmn::DimDouble getDrawImagePanelSize(Job job, int column, int row);
    static cmn::RectDouble getDrawImagePanelRect(Job job, int column, int row);
    static double getPanelScanOffset(Job job);
    static double getPanelFeedOffset(Job job);
    static int getScanPanelNm(Job job);
    static int getFeedPanelNm(Job job);
    // The job's offset in the layout (none: the origin).
    static cmn::PtDouble getOffset(Job job);
};

} // namespace rip
