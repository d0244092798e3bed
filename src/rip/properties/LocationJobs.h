#pragma once

#include "rip/properties/AbLocation.h"

#include <QListIterator>

namespace rip {

class JobDir;
class PositionJob;

// The geometry of all jobs of a layout printed together: one rectangle per job, placed at its
// offset with its edited size, their union as the bound, and per job its output files and its
// position inside the union. Every per-job file is that of the job's page 1.
class LocationJobs final : public AbLocation {
public:
    // Throws (the layout folder reports it) when a job's folder or RIP result cannot be read.
    explicit LocationJobs(std::shared_ptr<LayoutDir> dir);
    ~LocationJobs() override;

    // The first job folder (null without jobs) and the job folders in job order, for the job
    // builder.
    virtual std::shared_ptr<JobDir> getFirstJobDir() const;
    virtual QListIterator<std::shared_ptr<JobDir>> getJobDirIterator() const;

    // --- engine callbacks (i a job index; an index that names no job answers 0 or "")
    virtual QString queryJobBinaryFilePath(qint32 i);
    virtual qint64 queryJobBinaryFileSize(qint32 i);
    virtual qint32 queryJobClearPlate(qint32 i);
    // The layout's live job count.
    virtual qint32 queryJobCounts();
    virtual QString queryJobCutFilePath(qint32 i);
    virtual qint64 queryJobCutFileSize(qint32 i);
    virtual qint32 queryJobEditedFeedSize(qint32 i);
    virtual qint32 queryJobEditedScanSize(qint32 i);
    virtual qint32 queryJobExpandOffsetFeedSize(qint32 i);
    virtual qint32 queryJobExpandOffsetScanSize(qint32 i);
    // The job's position relative to the bound (0 before the first bound query).
    virtual qint32 queryJobOffsetFeed(qint32 dpi, qint32 i);
    virtual qint32 queryJobOffsetScan(qint32 dpi, qint32 i);
    // The job's stacking order.
    virtual qint32 queryZOrder(qint32 i);

protected:
    virtual bool _checkClearPlate(qint32 i);
    void _checkSpecialColorComposition() override;
    void _initBound(qint32 scanDpi, qint32 feedDpi) override;

private:
    // Job i's RIP result; null for an index that names no job.
    XmlRip* _rip(qint32 i) const;
    // query's answer on job i's RIP result, or none for an index that names no job.
    template <class R, class F>
    R _ask(qint32 i, R none, F query) const;
    // A copy of the layout's placement i; none for an index that names no job.
    std::optional<PositionJob> _position(qint32 i) const;

    QList<QPoint> i_posAbs_v;
    QList<std::shared_ptr<JobDir>> i_dirJob_v;
    QList<std::shared_ptr<XmlRip>> i_infRip_v;
};

} // namespace rip
