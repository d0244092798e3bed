#pragma once

#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace rip {

class AbLocation;
class IfXmlPlotter;
class JobDir;
class LayoutDir;
class XmlEdit;

// What the cut engine (and the RIP and print engines in a step that cuts) are told of a job or
// a layout: the step's cutting mode, the cut values of each job's edit document, the spot
// colours that are cut lines, the printer's cutting-plotter settings and the geometry of the
// wrapped location.
//
// A job index i names a job of the layout for a layout-folder object; a job-folder object
// always answers for its own job. The spot-colour lists are filled only for a job folder on a
// printer with a cutting plotter, and are fixed at construction. Without a location, plotter
// settings or readable edit document the callbacks answer 0, 0.0, an empty list or "".
class CutInfo {
public:
    static constexpr qint32 MODE_OFF = 0;
    static constexpr qint32 MODE_RIP_CUT = 1;
    static constexpr qint32 MODE_CUT = 2;

    CutInfo(std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location, qint32 mode);
    CutInfo(std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location);
    explicit CutInfo(std::shared_ptr<JobDir> job);
    CutInfo(std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbLocation> location, qint32 mode);
    CutInfo(std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbLocation> location);
    virtual ~CutInfo();
    CutInfo(const CutInfo&) = delete;
    CutInfo& operator=(const CutInfo&) = delete;

    // --- geometry of the wrapped location
    virtual qint32 queryBoundFeed(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryBoundScan(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryBoundX(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryBoundY(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryClipFeed(qint32 dpi);
    virtual qint32 queryClipScan(qint32 dpi);
    virtual qint32 queryClipX(qint32 dpi);
    virtual qint32 queryClipY(qint32 dpi);
    // The job offsets of a job location (a page location answers 0).
    virtual qint32 queryJobOffsetFeed(qint32 dpi, qint32 i);
    virtual qint32 queryJobOffsetScan(qint32 dpi, qint32 i);
    // The tile geometry of a tile location.
    virtual qint32 queryTileBoundFeed(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileBoundScan(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileBoundX(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileBoundY(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r);
    virtual qint32 queryTileOffsetFeed(qint32 dpi, qint32 c, qint32 r);
    virtual qint32 queryTileOffsetScan(qint32 dpi, qint32 c, qint32 r);

    // --- the step and the cut lines
    virtual qint32 queryCut();
    // The cut-line colour names of the cut-object settings, sorted.
    virtual QStringList queryCutSpotName();
    virtual qint32 queryCutSpotNameCount();
    // The job's spot colours that are cut-line colours and cut in its cut set, sorted, once each.
    virtual QStringList queryJobCutSpotName();
    virtual qint32 queryJobCutSpotNameCount();

    // --- cutting-plotter settings
    virtual double queryDefaultOffset();
    virtual qint32 queryDefaultPress();
    virtual qint32 queryDefaultSpeed();
    virtual double queryStepSize();
    virtual QString queryZGLCommand();

    // --- register marks of edit i (dots, never corrected)
    virtual qint32 queryRegisterMarkLineWidthFeed(qint32 dpi, qint32 i);
    virtual qint32 queryRegisterMarkLineWidthScan(qint32 dpi, qint32 i);
    virtual qint32 queryRegisterMarkShape(qint32 i);
    virtual qint32 queryRegisterMarkSizeFeed(qint32 dpi, qint32 i);
    virtual qint32 queryRegisterMarkSizeScan(qint32 dpi, qint32 i);

    // --- cut values of edit i
    virtual qint32 queryCutApproximationType(qint32 i);
    virtual qint32 queryCutAutoCut(qint32 i);
    virtual qint32 queryCutDetailCut(qint32 i);
    virtual qint32 queryCutDetectMark(qint32 i);
    // The cut set file; null when "cutFile" is empty.
    virtual QString queryCutFilePath(qint32 i);
    virtual qint32 queryCutHeadWithdrawal(qint32 i);
    virtual qint32 queryCutHeadWithdrawalFeed(qint32 i);
    virtual double queryCutHeadWithdrawalFeedOffset(qint32 i);
    virtual qint32 queryCutHeadWithdrawalScan(qint32 i);
    virtual double queryCutHeadWithdrawalScanOffset(qint32 i);
    virtual double queryCutMaxCutLen(qint32 i);
    virtual qint32 queryCutOrgRenewal(qint32 i);
    virtual qint32 queryCutOuterFrameCut(qint32 i);
    virtual double queryCutOuterFrameCutOffset(qint32 i);
    virtual qint32 queryCutOuterFrameCutPress(qint32 i);
    virtual qint32 queryCutOuterFrameCutSpeed(qint32 i);
    virtual QString queryCutOuterFrameCutTool(qint32 i);
    virtual qint32 queryCutRepeatCounts(qint32 i);
    virtual qint32 queryCutRepeatFeedCounts(qint32 i);
    virtual qint32 queryCutRepeatScanCounts(qint32 i);
    virtual QList<qint32> queryCutSearchPosition(qint32 i);
    virtual qint32 queryCutSheetFeed(qint32 i);
    virtual qint32 queryCutSort(qint32 i);

private:
    CutInfo(std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location,
            qint32 mode);

    // Edit i: a layout's job looked up afresh at each call, or the job folder's own.
    std::shared_ptr<XmlEdit> _getEdit(qint32 i) const;
    // query's answer on edit i under the object's lock, or none without one.
    template <class R, class F>
    R _askEdit(qint32 i, R none, F query);
    QStringList _getJobCutSpotName(int printerNo) const;

    std::shared_ptr<LayoutDir> i_dirLay;
    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<AbLocation> i_lctnJob;
    qint32 i_iCutMode;
    std::shared_ptr<const IfXmlPlotter> i_propPlotter;
    QStringList i_sCutSpotName_a;
    QStringList i_sJobCutSpotName_a;
    mutable QRecursiveMutex i_lock;
};

} // namespace rip
