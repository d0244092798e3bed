#include "rip/editor/image/preview/PaintSizes.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/properties/PositionJob.h"
#include "rip/viewer/StrategicViewer.h"

#include <QHash>

#include <functional>

namespace rip {

namespace {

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

struct Key
{
    Kind kind;
    const void* job;
    const void* other;
    int column;
    int row;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0)
{
    return qHashMulti(seed, int(k.kind), k.job, k.other, k.column, k.row);
}

// Sizes, rectangles and counts alike as four numbers.
struct Value
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The sizes of one paint; a new paint (another serial) starts afresh. Painting happens on the
// GUI thread only.
struct Kept
{
    quint64 serial = 0;
    QHash<Key, Value> values;
};

Value kept(const Key& key, const std::function<Value()>& work)
{
    // The size calculator keeps its own inner sizes for the same span.
    static const bool c_clocked = (JobSizeCalc::setKeepingClock(&StrategicViewer::getPaintingSerial), true);
    Q_UNUSED(c_clocked);
    static Kept c_kept;
    const quint64 serial = StrategicViewer::getPaintingSerial();
    if (serial == 0)
        return work();
    if (c_kept.serial != serial) {
        c_kept.serial = serial;
        c_kept.values.clear();
    }
    const auto found = c_kept.values.constFind(key);
    if (found != c_kept.values.constEnd())
        return *found;
    const Value v = work();
    c_kept.values.insert(key, v);
    return v;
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

cmn::DimDouble keptDim(Kind kind, const void* job, const std::function<cmn::DimDouble()>& work, int column = 0,
                       int row = 0, const void* other = nullptr)
{
    return dim(kept({kind, job, other, column, row}, [&] { return ofDim(work()); }));
}

cmn::RectDouble keptRect(Kind kind, const void* job, const std::function<cmn::RectDouble()>& work, int column = 0,
                         int row = 0)
{
    return rect(kept({kind, job, nullptr, column, row}, [&] { return ofRect(work()); }));
}

double keptNumber(Kind kind, const void* job, const std::function<double()>& work)
{
    return kept({kind, job, nullptr, 0, 0}, [&] { return Value{work(), 0.0, 0.0, 0.0}; }).x;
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
    return int(keptNumber(Kind::ScanPanelNm, job, [job] { return double(JobSizeCalc::getScanPanelNm(job)); }));
}

cmn::PtDouble PaintSizes::getOffset(Job job)
{
    const Value v = kept({Kind::Offset, job, nullptr, 0, 0}, [job] {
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
