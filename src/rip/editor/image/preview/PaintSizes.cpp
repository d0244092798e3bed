/*
 * Answers size questions about jobs and panels while a viewer paints, working each one out once
 * per paint and reusing the answer. Every getter wraps its calculation in a lambda and passes it
 * down to one helper, which either runs it or fetches the stored value. The paint's serial number,
 * the job's address and the panel position tell the stored values apart. Sizes, rectangles, points
 * and numbers are packed into one common value type on the way in and unpacked on the way out.
 */
#include "rip/editor/image/preview/PaintSizes.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/SpanStore.h"
#include "rip/properties/PositionJob.h"
#include "rip/viewer/StrategicViewer.h"

namespace rip {

namespace {

// The values serve as indexes into the store, so they must run from 0 without gaps.
enum class Kind : quint8 {
    Job,
    JobEdge,
    JobCutline,
    JobRegMark,
    JobOutput,
    DrawImageJob,
    DrawImageJobRect,
    Panel,
    PanelEdge,
    DrawImagePanel,
    DrawImagePanelRect,
    PanelScanOffset,
    PanelFeedOffset,
    ScanPanelNm,
    FeedPanelNm,
    Offset,
};

// Relies on Offset being the last entry: it has index 15, which gives 16 kinds. A kind added after
// it would fall outside the store.
constexpr int KINDS = int(Kind::Offset) + 1;

// Sizes, rectangles and counts alike as four numbers.
struct Value
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

using Store = SpanStore<Value, KINDS>;

// The sizes of the running paint (its serial); painting happens on the GUI thread only.
template <class Work>
Value kept(Kind kind, const void* job, const Store::Part& part, Work work)
{
    // The size calculator keeps its own inner sizes for the same span.
    static const bool c_clocked = (JobSizeCalc::setKeepingClock(&StrategicViewer::getPaintingSerial), true);
    // The variable exists only for its initialiser, which hands over the clock once, on the first
    // call; this marks it as used.
    Q_UNUSED(c_clocked);
    const quint64 serial = StrategicViewer::getPaintingSerial();
    // Serial 0 means that no paint is running. Nothing would mark the end of such a value's life,
    // so it is calculated and not kept.
    if (serial == 0)
        return work();
    // A local static in a template exists once per Work type. Each getter passes its own lambda
    // type, so each fills a store of its own.
    static Store c_kept;
    return c_kept.get(serial, int(kind), job, part, work);
}

Value ofDim(const cmn::DimDouble& d)
{
    return {0.0, 0.0, d.getWidth(), d.getHeight()};
}

Value ofRect(const cmn::RectDouble& r)
{
    return {r.getX(), r.getY(), r.getWidth(), r.getHeight()};
}

cmn::DimDouble dim(const Value& v)
{
    return {v.width, v.height};
}

cmn::RectDouble rect(const Value& v)
{
    return {v.x, v.y, v.width, v.height};
}

// column, row and other are used only to tell entries apart; the work does not receive them. A
// getter whose result depends on one of these must pass it here as well, or panel (1, 0) would be
// given the size kept for (0, 0).
template <class Work>
cmn::DimDouble keptDim(Kind kind, const void* job, Work work, int column = 0, int row = 0, const void* other = nullptr)
{
    return dim(kept(kind, job, Store::Part{other, column, row}, [&] { return ofDim(work()); }));
}

template <class Work>
cmn::RectDouble keptRect(Kind kind, const void* job, Work work, int column = 0, int row = 0)
{
    return rect(kept(kind, job, Store::Part{nullptr, column, row}, [&] { return ofRect(work()); }));
}

template <class Work>
double keptNumber(Kind kind, const void* job, Work work)
{
    // A single number travels in x; the other three fields stay 0 and are not read back.
    return kept(kind, job, Store::Part(), [&] { return Value{work(), 0.0, 0.0, 0.0}; }).x;
}

} // namespace

cmn::DimDouble PaintSizes::getJobSize(Job job)
{
    return keptDim(Kind::Job, job, [job] { return JobSizeCalc::getJobSize(job); });
}

cmn::DimDouble PaintSizes::getJobEdgeSize(Job job)
{
    return keptDim(Kind::JobEdge, job, [job] { return JobSizeCalc::getJobEdgeSize(job); });
}

cmn::DimDouble PaintSizes::getJobCutlineSize(Job job)
{
    return keptDim(Kind::JobCutline, job, [job] { return JobSizeCalc::getJobCutlineSize(job); });
}

cmn::DimDouble PaintSizes::getJobRegMarkSize(Job job)
{
    return keptDim(Kind::JobRegMark, job, [job] { return JobSizeCalc::getJobRegMarkSize(job); });
}

cmn::DimDouble PaintSizes::getJobOutputSize(const XmlPrint& print, Job job)
{
    // The result also depends on the print document, so its address is part of the key: the same
    // job under two documents gets two entries.
    return keptDim(Kind::JobOutput, job, [&print, job] { return JobSizeCalc::getJobOutputSize(print, job); }, 0, 0,
                   &print);
}

cmn::DimDouble PaintSizes::getDrawImageJobSize(Job job)
{
    return keptDim(Kind::DrawImageJob, job, [job] { return JobSizeCalc::getDrawImageJobSize(job); });
}

cmn::RectDouble PaintSizes::getDrawImageJobRect(Job job)
{
    return keptRect(Kind::DrawImageJobRect, job, [job] { return JobSizeCalc::getDrawImageJobRect(job); });
}

cmn::DimDouble PaintSizes::getPanelSize(Job job, int column, int row)
{
    // The lambda captures by value, and the same column and row go into the key after it.
    return keptDim(Kind::Panel, job, [=] { return JobSizeCalc::getPanelSize(job, column, row); }, column, row);
}

cmn::DimDouble PaintSizes::getPanelEdgeSize(Job job, int column, int row)
{
    return keptDim(Kind::PanelEdge, job, [=] { return JobSizeCalc::getPanelEdgeSize(job, column, row); }, column, row);
}

cmn::DimDouble PaintSizes::getDrawImagePanelSize(Job job, int column, int row)
{
    return keptDim(Kind::DrawImagePanel, job, [=] { return JobSizeCalc::getDrawImagePanelSize(job, column, row); },
                   column, row);
}

cmn::RectDouble PaintSizes::getDrawImagePanelRect(Job job, int column, int row)
{
    return keptRect(Kind::DrawImagePanelRect, job, [=] { return JobSizeCalc::getDrawImagePanelRect(job, column, row); },
                    column, row);
}

double PaintSizes::getPanelScanOffset(Job job)
{
    return keptNumber(Kind::PanelScanOffset, job, [job] { return JobSizeCalc::getPanelScanOffset(job); });
}

double PaintSizes::getPanelFeedOffset(Job job)
{
    return keptNumber(Kind::PanelFeedOffset, job, [job] { return JobSizeCalc::getPanelFeedOffset(job); });
}

int PaintSizes::getScanPanelNm(Job job)
{
    // The count passes through the store as a double, which holds every 32-bit int exactly, so the
    // cast back loses nothing.
    return int(keptNumber(Kind::ScanPanelNm, job, [job] { return double(JobSizeCalc::getScanPanelNm(job)); }));
}

// Read straight from the job's position and not from the size calculator. A job without an offset
// is kept as (0, 0), so the missing value is not looked up again in the same paint.
cmn::PtDouble PaintSizes::getOffset(Job job)
{
    const Value v = kept(Kind::Offset, job, Store::Part(), [job] {
        const cmn::PtDouble o = job->getPositionJob().getOffset().value_or(cmn::PtDouble());
        return Value{o.getX(), o.getY(), 0.0, 0.0};
    });
    return {v.x, v.y};
}

int PaintSizes::getFeedPanelNm(Job job)
{
    return int(keptNumber(Kind::FeedPanelNm, job, [job] { return double(JobSizeCalc::getFeedPanelNm(job)); }));
}

} // namespace rip
