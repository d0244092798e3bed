#pragma once

#include "cmn/math/DimDouble.h"
#include "rip/editor/image/panel/ScaleLimits.h"

#include <QList>

#include <memory>

namespace rip {

class EditJobStructure;
class XmlEdit;

// What the scale group does to the selected jobs, without its widgets. Jobs are in selection
// order, element 0 the lead job; every change keeps the trims at 100 % of each job it touches
// (read first, written back last: top, left, bottom, right). Percentages and sizes are in the
// job's output orientation.
class BasicScaleRule final
{
public:
    BasicScaleRule() = delete;

    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    // The paper size of the job's spool information, width and height swapped at 90 and 270
    // degrees.
    static cmn::DimDouble getFullSize(const EditJobStructure& job);
    // The paper size less the trims at 100 %, swapped likewise.
    static cmn::DimDouble getTrimmedSizeAt100(const EditJobStructure& job);

    // A percent typed for the scan (or feed) direction. Compared with the lead job's after both
    // are rounded half up to the decimals: equal changes nothing (false). Otherwise the lead job
    // takes it (both directions with the fixed ratio), is clamped to its limits and the other
    // jobs take its scale; true.
    static bool typePercent(const Jobs& jobs, const ScaleLimits& limits, bool scan, double percent, int decimals);
    // A trimmed size typed in mm, compared with the lead job's trimmed size in the same way. The
    // percent becomes size / trimmed size at 100 % x 100. A lead job without a paper size in
    // that direction has no percent to take: the size is ignored (false).
    static bool typeSize(const Jobs& jobs, const ScaleLimits& limits, bool scan, double mm, int decimals);
    // Gives every other job whose percentages differ from the lead job's the lead job's fixed
    // ratio and percentages, cut to its own limits.
    static void copyToOthers(const Jobs& jobs, const ScaleLimits& limits);

    struct Outcome
    {
        bool flagChanged = false;   // a fixed-ratio or scaling switch changed
        bool scaleChanged = false;  // a percentage changed
    };
    // The fixed ratio switched for every job whose flag differs: switching on raises the
    // smaller percent to the larger, checked against that direction's maximum only.
    static Outcome setFixedRatio(const Jobs& jobs, const ScaleLimits& limits, bool on);
    // Scaling switched for every job whose switch differs: switching off resets a job not at
    // exactly 100 / 100 to 100 % and its full size.
    static Outcome setScaling(const Jobs& jobs, bool on);
    // Every job's percentages brought into its ratio limits, its size following them.
    static void correct(const Jobs& jobs, const ScaleLimits& limits);

private:
    // The four trims at 100 % of a job, to be written back after a change of scale.
    struct OrgTrims
    {
        double top = 0.0;
        double left = 0.0;
        double bottom = 0.0;
        double right = 0.0;
    };
    static OrgTrims _keepTrims(const XmlEdit& edit);
    static void _restoreTrims(XmlEdit& edit, const OrgTrims& trims);
    // The document's own ratio and size records (made when absent).
    static cmn::DimDouble& _ratio(XmlEdit& edit);
    static cmn::DimDouble& _scale(XmlEdit& edit);
    static void _clampLead(XmlEdit& edit, const ScaleLimits& limits);
    // The lead job takes the percent (both directions with the fixed ratio) and its size, is
    // clamped, keeps its trims, and the others follow it.
    static void _applyToLead(const Jobs& jobs, const ScaleLimits& limits, bool scan, double percent);
};

} // namespace rip
