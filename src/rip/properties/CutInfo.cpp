/*
 * Answers questions about the placement, register marks, cutting options and plotter of one job or
 * layout. The constructors all end in the one with four arguments, which looks up the plotter and
 * the cut spot names once and keeps them. Geometry is passed on to the location object, while the
 * edit queries go through _askEdit, which fetches the edit parameters anew for each call. A query
 * whose source is absent gives zero or an empty value rather than an error, so callers cannot tell
 * a missing source from a real zero.
 */
#include "rip/properties/CutInfo.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlBoundPrinter.h"
#include "rip/properties/XmlDeviceRecords.h"
#include "rip/properties/XmlDevices.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlFolders.h"
#include "rip/properties/XmlLayout.h"

#include <QMutexLocker>

#include <set>
#include <utility>

namespace rip {

// The nullptr selects the constructor with both folders; without a layout, the job alone
// determines the printer and the edit.
CutInfo::CutInfo(std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location, qint32 mode)
    : CutInfo(nullptr, std::move(job), std::move(location), mode)
{
}

CutInfo::CutInfo(std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location)
    : CutInfo(std::move(job), std::move(location), MODE_OFF)
{
}

CutInfo::CutInfo(std::shared_ptr<JobDir> job) : CutInfo(std::move(job), nullptr, MODE_OFF) {}

CutInfo::CutInfo(std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbLocation> location, qint32 mode)
    : CutInfo(std::move(layout), nullptr, std::move(location), mode)
{
}

CutInfo::CutInfo(std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbLocation> location)
    : CutInfo(std::move(layout), std::move(location), MODE_OFF)
{
}

CutInfo::CutInfo(std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location,
                 qint32 mode)
    : i_dirLay(std::move(layout)), i_dirJob(std::move(job)), i_lctnJob(std::move(location)), i_iCutMode(mode)
{
    const std::shared_ptr<const IfXmlFolders> folders = IfXmlFolders::get();
    // The job's folder decides the printer when both folders are given, and the layout's only
    // without a job. With neither, the number is 0.
    const int printerNo = i_dirJob ? folders->getPrinterNo(*i_dirJob) : i_dirLay ? folders->getPrinterNo(*i_dirLay) : 0;
    const std::shared_ptr<const IfXmlDevices> devices = IfXmlDevices::get();
    const std::shared_ptr<const IfXmlModel> model = devices->getModelProperty(printerNo);
    // i_propPlotter stays null for a model that is unknown or has no cutting, and the plotter
    // queries then give their empty values.
    if (model && model->getBoolean(QString::fromLatin1(IfXmlModel::F_CUTTING)))
        i_propPlotter = devices->getPropPlotter(printerNo);
    // Spot names are collected only for a job on a printer with a plotter; for a layout alone both
    // lists stay empty.
    if (!i_dirJob || !i_propPlotter) return;
    // Must be filled before the next line, because _getJobCutSpotName keeps only names found in
    // this list.
    i_sCutSpotName_a = devices->getCutColorName();
    i_sJobCutSpotName_a = _getJobCutSpotName(printerNo);
}

CutInfo::~CutInfo() = default;

QStringList CutInfo::_getJobCutSpotName(int printerNo) const
{
    try {
        const std::shared_ptr<const IfXmlFolders> folders = IfXmlFolders::get();
        const std::shared_ptr<XmlEdit> edit = folders->getEditParam(*i_dirJob);
        const std::shared_ptr<const IfXmlCutSet> cutSet =
            edit ? IfXmlDevices::get()->getCutSet(printerNo, edit->getCutFile()) : nullptr;
        if (!cutSet) return {};
        // The set drops duplicates and sorts the names. If a job has the spot names CutB, an empty
        // one, CutA and CutB, and both names are known here and to the cut set, the result is
        // CutA, CutB.
        std::set<QString> names;
        for (const QString& name : folders->getSpotNames(*i_dirJob))
            if (!name.isEmpty() && i_sCutSpotName_a.contains(name) && cutSet->isCutName(name)) names.insert(name);
        return QStringList(names.begin(), names.end());
    } catch (...) {
        // Called from the constructor: a failure here costs only the job's cut names, and the
        // object is still built.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return {};
    }
}

std::shared_ptr<XmlEdit> CutInfo::_getEdit(qint32 i) const
{
    const std::shared_ptr<const IfXmlFolders> folders = IfXmlFolders::get();
    // A job has a single edit, so i is ignored, even when it is out of range.
    if (i_dirJob) return folders->getEditParam(*i_dirJob);
    if (!i_dirLay) return nullptr;
    const std::shared_ptr<XmlLayout> layout = folders->getLayoutParam(*i_dirLay);
    // With three jobs in the layout, i may be 0 to 2; another index means no edit, and the query
    // gives its default.
    if (!layout || i < 0 || i >= layout->queryJobCounts()) return nullptr;
    QString name;
    try {
        name = layout->getJobDir(i);
    } catch (const std::out_of_range&) {
        return nullptr;   // the layout lost the job meanwhile
    }
    // The job folder in the store of the layout's method.
    const std::shared_ptr<JobDir> job = folders->getJobDir(*i_dirLay, name);
    return job ? folders->getEditParam(*job) : nullptr;
}

template <class R, class F>
R CutInfo::_askEdit(qint32 i, R none, F query)
{
    // Held over both the lookup and the query, so edit queries on this object run one at a time.
    // The shared pointer keeps the edit alive until the query has returned. The lock is the
    // object's own and does not keep others from using the same edit.
    QMutexLocker lock(&i_lock);
    const std::shared_ptr<XmlEdit> edit = _getEdit(i);
    return edit ? R(query(*edit)) : none;
}

// ---------------------------------------------------------------- geometry

qint32 CutInfo::queryBoundX(qint32 scanDpi, qint32 feedDpi) { return i_lctnJob ? i_lctnJob->queryBoundX(scanDpi, feedDpi) : 0; }
// Both resolutions are handed on unchanged; without a location the answer is 0.
qint32 CutInfo::queryBoundY(qint32 scanDpi, qint32 feedDpi) { return i_lctnJob ? i_lctnJob->queryBoundY(scanDpi, feedDpi) : 0; }
qint32 CutInfo::queryBoundScan(qint32 scanDpi, qint32 feedDpi)
{
    return i_lctnJob ? i_lctnJob->queryBoundScan(scanDpi, feedDpi) : 0;
}
qint32 CutInfo::queryBoundFeed(qint32 scanDpi, qint32 feedDpi)
{
    return i_lctnJob ? i_lctnJob->queryBoundFeed(scanDpi, feedDpi) : 0;
}
qint32 CutInfo::queryClipX(qint32 dpi) { return i_lctnJob ? i_lctnJob->queryClipX(dpi) : 0; }
qint32 CutInfo::queryClipY(qint32 dpi) { return i_lctnJob ? i_lctnJob->queryClipY(dpi) : 0; }
qint32 CutInfo::queryClipScan(qint32 dpi) { return i_lctnJob ? i_lctnJob->queryClipScan(dpi) : 0; }
qint32 CutInfo::queryClipFeed(qint32 dpi) { return i_lctnJob ? i_lctnJob->queryClipFeed(dpi) : 0; }

qint32 CutInfo::queryJobOffsetScan(qint32 dpi, qint32 i)
{
    // A dynamic_cast of a null pointer gives null, so a missing location needs no test of its own.
    // It ends at 0 like a location that is neither of the two kinds with job offsets.
    if (auto* jobs = dynamic_cast<LocationJobs*>(i_lctnJob.get())) return jobs->queryJobOffsetScan(dpi, i);
    if (auto* pages = dynamic_cast<LocationPages*>(i_lctnJob.get())) return pages->queryJobOffsetScan(dpi, i);
    return 0;
}

qint32 CutInfo::queryJobOffsetFeed(qint32 dpi, qint32 i)
{
    if (auto* jobs = dynamic_cast<LocationJobs*>(i_lctnJob.get())) return jobs->queryJobOffsetFeed(dpi, i);
    if (auto* pages = dynamic_cast<LocationPages*>(i_lctnJob.get())) return pages->queryJobOffsetFeed(dpi, i);
    return 0;
}

qint32 CutInfo::queryTileBoundX(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    // Only a tile location knows columns and rows. c and r are passed on unchecked, so their range
    // is for the location to judge.
    auto* tiles = dynamic_cast<LocationTiles*>(i_lctnJob.get());
    return tiles ? tiles->queryTileBoundX(scanDpi, feedDpi, c, r) : 0;
}
qint32 CutInfo::queryTileBoundY(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    auto* tiles = dynamic_cast<LocationTiles*>(i_lctnJob.get());
    return tiles ? tiles->queryTileBoundY(scanDpi, feedDpi, c, r) : 0;
}
qint32 CutInfo::queryTileBoundScan(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    auto* tiles = dynamic_cast<LocationTiles*>(i_lctnJob.get());
    return tiles ? tiles->queryTileBoundScan(scanDpi, feedDpi, c, r) : 0;
}
qint32 CutInfo::queryTileBoundFeed(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r)
{
    auto* tiles = dynamic_cast<LocationTiles*>(i_lctnJob.get());
    return tiles ? tiles->queryTileBoundFeed(scanDpi, feedDpi, c, r) : 0;
}
qint32 CutInfo::queryTileOffsetScan(qint32 dpi, qint32 c, qint32 r)
{
    auto* tiles = dynamic_cast<LocationTiles*>(i_lctnJob.get());
    return tiles ? tiles->queryTileOffsetScan(dpi, c, r) : 0;
}
qint32 CutInfo::queryTileOffsetFeed(qint32 dpi, qint32 c, qint32 r)
{
    auto* tiles = dynamic_cast<LocationTiles*>(i_lctnJob.get());
    return tiles ? tiles->queryTileOffsetFeed(dpi, c, r) : 0;
}

// ---------------------------------------------------------------- step, cut lines, plotter

qint32 CutInfo::queryCut() { return i_iCutMode; }
// The names as they were at construction: a later change of the job or the devices does not show
// in this object.
QStringList CutInfo::queryCutSpotName() { return i_sCutSpotName_a; }
qint32 CutInfo::queryCutSpotNameCount() { return qint32(i_sCutSpotName_a.size()); }
QStringList CutInfo::queryJobCutSpotName() { return i_sJobCutSpotName_a; }
qint32 CutInfo::queryJobCutSpotNameCount() { return qint32(i_sJobCutSpotName_a.size()); }

// Without a plotter the command is a null text, and the numeric queries below give 0.
QString CutInfo::queryZGLCommand() { return i_propPlotter ? i_propPlotter->queryZGLCommand() : QString(); }
double CutInfo::queryStepSize() { return i_propPlotter ? i_propPlotter->queryStepSize() : 0.0; }
qint32 CutInfo::queryDefaultSpeed() { return i_propPlotter ? i_propPlotter->queryDefaultSpeed() : 0; }
qint32 CutInfo::queryDefaultPress() { return i_propPlotter ? i_propPlotter->queryDefaultPress() : 0; }
double CutInfo::queryDefaultOffset() { return i_propPlotter ? i_propPlotter->queryDefaultOffset() : 0.0; }

// ---------------------------------------------------------------- edit i

qint32 CutInfo::queryRegisterMarkShape(qint32 i)
{
    return _askEdit<qint32>(i, 0, [](const XmlEdit& e) { return e.queryRegisterMarkShape(); });
}
qint32 CutInfo::queryRegisterMarkSizeScan(qint32 dpi, qint32 i)
{
    // The resolution is captured by value, since _askEdit passes nothing but the edit to the
    // query.
    return _askEdit<qint32>(i, 0, [dpi](const XmlEdit& e) { return e.queryRegisterMarkSizeScan(dpi); });
}
qint32 CutInfo::queryRegisterMarkSizeFeed(qint32 dpi, qint32 i)
{
    return _askEdit<qint32>(i, 0, [dpi](const XmlEdit& e) { return e.queryRegisterMarkSizeFeed(dpi); });
}
qint32 CutInfo::queryRegisterMarkLineWidthScan(qint32 dpi, qint32 i)
{
    return _askEdit<qint32>(i, 0, [dpi](const XmlEdit& e) { return e.queryRegisterMarkLineWidthScan(dpi); });
}
qint32 CutInfo::queryRegisterMarkLineWidthFeed(qint32 dpi, qint32 i)
{
    return _askEdit<qint32>(i, 0, [dpi](const XmlEdit& e) { return e.queryRegisterMarkLineWidthFeed(dpi); });
}

// NAME serves both as the member defined here and as the XmlEdit method it calls, so the two must
// be spelled alike. A result type that itself contains a comma, such as a map, would be split into
// two macro arguments and needs an alias first.
#define CUTINFO_EDIT_QUERY(R, NONE, NAME) \
    R CutInfo::NAME(qint32 i) { return _askEdit<R>(i, NONE, [](const XmlEdit& e) { return e.NAME(); }); }

// The second argument is what the caller gets when there is no edit, for instance for a layout
// index out of range.
CUTINFO_EDIT_QUERY(qint32, 0, queryCutApproximationType)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutAutoCut)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutDetailCut)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutDetectMark)
CUTINFO_EDIT_QUERY(QString, QString(), queryCutFilePath)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutHeadWithdrawal)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutHeadWithdrawalFeed)
CUTINFO_EDIT_QUERY(double, 0.0, queryCutHeadWithdrawalFeedOffset)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutHeadWithdrawalScan)
CUTINFO_EDIT_QUERY(double, 0.0, queryCutHeadWithdrawalScanOffset)
CUTINFO_EDIT_QUERY(double, 0.0, queryCutMaxCutLen)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutOrgRenewal)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutOuterFrameCut)
CUTINFO_EDIT_QUERY(double, 0.0, queryCutOuterFrameCutOffset)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutOuterFrameCutPress)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutOuterFrameCutSpeed)
CUTINFO_EDIT_QUERY(QString, QString(), queryCutOuterFrameCutTool)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutRepeatCounts)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutRepeatFeedCounts)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutRepeatScanCounts)
CUTINFO_EDIT_QUERY(QList<qint32>, QList<qint32>(), queryCutSearchPosition)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutSheetFeed)
CUTINFO_EDIT_QUERY(qint32, 0, queryCutSort)

#undef CUTINFO_EDIT_QUERY

} // namespace rip
