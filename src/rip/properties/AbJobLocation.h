#pragma once

#include "rip/properties/AbLocation.h"
#include "rip/properties/PositionJob.h"

#include <QMutexLocker>

namespace rip {

class JobDir;

// The base of the locations of one job of a layout, its pages or its tiles: the job's
// placement (a copy taken at construction), its folder, its RIP result and edit documents, and
// the job-wide edit values that both answer alike, in dots at the engine's resolution with the
// feed values corrected. The scale, trim and register-mark callbacks take the location's lock.
class AbJobLocation : public AbLocation {
public:
    ~AbJobLocation() override;

    // The job folder, for the program's own callers.
    virtual std::shared_ptr<JobDir> getJobDir() const;

    // The engines call the feed line width by exactly this name.
    virtual qint32 queryRegesterMarkLineWidthFeed(qint32 dpi);
    virtual qint32 queryRegisterMarkLineWidthScan(qint32 dpi);
    virtual qint32 queryRegisterMarkSizeFeed(qint32 dpi);
    virtual qint32 queryRegisterMarkSizeScan(qint32 dpi);
    virtual qint32 queryScaleFeed(qint32 dpi);
    // The feed ratio multiplied by the correction ratio (not truncated).
    virtual double queryScaleFeedRatio();
    virtual qint32 queryScaleScan(qint32 dpi);
    virtual double queryScaleScanRatio();
    virtual qint32 queryTrimBottom(qint32 dpi);
    virtual qint32 queryTrimLeft(qint32 dpi);
    virtual qint32 queryTrimRight(qint32 dpi);
    virtual qint32 queryTrimTop(qint32 dpi);

protected:
    // The layout's job at that index; throws cmn::AbnormalReturnException when there is none,
    // its folder cannot be found or its RIP result or edit document cannot be read.
    AbJobLocation(std::shared_ptr<LayoutDir> dir, int jobIndex);

    cmn::PtDouble _getJobOffset() const;
    // The job folder's path, and the RIP result of one tile of the job (null when it has none).
    QString _getJobFolder() const;
    std::shared_ptr<XmlRip> _getTileInfo(int x, int y) const;
    // Hands the exception being handled to the program-wide handler.
    static void _reportFailure();

    // An edit document length under the location's lock, corrected when it runs along the
    // media. A query the edit document cannot answer (a tile outside its grid) answers 0 after
    // the program-wide handler was told: an engine callback never throws.
    template <class F>
    qint32 _editDots(bool feed, F query);

    PositionJob i_posJob;
    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<XmlRip> i_infRip;
    std::shared_ptr<XmlEdit> i_prmEdit;
};

template <class F>
qint32 AbJobLocation::_editDots(bool feed, F query)
{
    QMutexLocker lock(&i_lock);
    try {
        const qint32 v = query(*i_prmEdit);
        return feed ? _correctFeed(v) : v;
    } catch (...) {
        _reportFailure();
        return 0;
    }
}

} // namespace rip
