/*
 * Loads the folder and RIP result of each job once, in layout order, and answers the engine's
 * questions by job index from these lists. Placements are not kept: _position() copies them from
 * the layout on each call. _initBound() turns placements and edited sizes into the common bound
 * and fills i_posAbs_v, which the job offset queries read afterwards.
 */
#include "rip/properties/LocationJobs.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlFolders.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"

#include <QMutexLocker>

#include <utility>

namespace rip {

namespace {
constexpr qint32 FIRST_PAGE = 1;
} // namespace

LocationJobs::LocationJobs(std::shared_ptr<LayoutDir> dir) : AbLocation(std::move(dir))
{
    const std::shared_ptr<const IfXmlFolders> folders = IfXmlFolders::get();
    const qint32 count = i_prmLayout->queryJobCounts();
    for (qint32 i = 0; i < count; ++i) {
        const std::optional<PositionJob> position = _position(i);
        // A missing placement gives an empty folder name, and the checks below then decide whether
        // the job can be read.
        const QString name = position ? position->getSubDir() : QString();
        std::shared_ptr<JobDir> job = folders->getJobDir(*i_dirLayout, name);
        std::shared_ptr<XmlRip> rip = job ? folders->getRipInfo(*job) : nullptr;
        // Covers a missing folder as well as an unreadable result. Since either one ends the
        // construction, the two lists have equal length and hold no null entries, which the rest
        // of the class relies on.
        if (!rip)
            cmn::ExceptionUtil::abnormalReturn(
                cmn::MessageFormat::format(QStringLiteral("The job has no readable RIP result [{0}]"), name));
        i_dirJob_v.append(std::move(job));
        i_infRip_v.append(std::move(rip));
    }
    QMutexLocker lock(&i_lock);
    _checkSpecialColorComposition();
}

LocationJobs::~LocationJobs() = default;

std::shared_ptr<JobDir> LocationJobs::getFirstJobDir() const
{
    return i_dirJob_v.isEmpty() ? nullptr : i_dirJob_v.first();
}

QListIterator<std::shared_ptr<JobDir>> LocationJobs::getJobDirIterator() const
{
    // The iterator holds its own implicitly shared copy of the list.
    return QListIterator<std::shared_ptr<JobDir>>(i_dirJob_v);
}

XmlRip* LocationJobs::_rip(qint32 i) const
{
    // The range is that of the results loaded at construction, not the live count of
    // queryJobCounts(). Should the layout gain a job later, its index gives null here.
    return i >= 0 && i < i_infRip_v.size() ? i_infRip_v.at(i).get() : nullptr;
}

std::optional<PositionJob> LocationJobs::_position(qint32 i) const
{
    // The lock is the layout's own, not i_lock. The placement is returned by value, so no
    // reference into the list outlives the lock.
    QMutexLocker lock(&i_prmLayout->getLock());
    const QList<PositionJob>& jobs = std::as_const(*i_prmLayout).getPositions();
    if (i < 0 || i >= jobs.size()) return std::nullopt;
    return jobs.at(i);
}

// ---------------------------------------------------------------- bound

void LocationJobs::_initBound(qint32 scanDpi, qint32 feedDpi)
{
    QList<QRect> pieces;
    for (qint32 i = 0; i < i_infRip_v.size(); ++i) {
        // A job without a placement or without an offset is laid at 0, 0.
        const std::optional<PositionJob> position = _position(i);
        const cmn::PtDouble offset =
            position ? position->getOffset().value_or(cmn::PtDouble(0.0, 0.0)) : cmn::PtDouble(0.0, 0.0);
        pieces.append(_getAbsoluteJobRect(scanDpi, feedDpi, offset, _getEditedSize(*i_infRip_v.at(i))));
    }
    // Also fills i_posAbs_v with one position per job, relative to the union: rectangles starting
    // at x 100 and 300 give 0 and 200.
    QRect bound = _unite(pieces, i_posAbs_v);
    // The jobs keep their positions relative to the bound wherever it is moved.
    _centeringBound(bound, scanDpi);
    i_rctBound = bound;
}

qint32 LocationJobs::queryJobOffsetScan(qint32, qint32 i)
{
    // The dpi argument is ignored; the offset is in the resolution the bound was last computed
    // for.
    QMutexLocker lock(&i_lock);
    return i >= 0 && i < i_posAbs_v.size() ? i_posAbs_v.at(i).x() : 0;
}

qint32 LocationJobs::queryJobOffsetFeed(qint32, qint32 i)
{
    QMutexLocker lock(&i_lock);
    return i >= 0 && i < i_posAbs_v.size() ? i_posAbs_v.at(i).y() : 0;
}

// ---------------------------------------------------------------- composition

void LocationJobs::_checkSpecialColorComposition()
{
    QList<qint32> inks;
    if (!_beginCompositionCheck(inks)) return;
    // Stops as soon as both flags are set, as further jobs could add nothing.
    for (qint32 i = 0; i < i_dirJob_v.size() && !_isBothFlags(); ++i) {
        _addEditFlags(IfXmlFolders::get()->getEditParam(*i_dirJob_v.at(i)).get());
        // The edit parameters may just have completed the pair, which makes the look at the plates
        // needless.
        if (!_isBothFlags() && _isClearPlatePrinted(_getPagePlate(*i_infRip_v.at(i), FIRST_PAGE), inks))
            i_bClearPrint = true;
    }
}

bool LocationJobs::_checkClearPlate(qint32 i)
{
    const XmlRip* rip = _rip(i);
    return rip && _checkClearPlateRecord(_getPagePlate(*rip, FIRST_PAGE));
}

qint32 LocationJobs::queryJobClearPlate(qint32 i) { return _checkClearPlate(i) ? ON : OFF; }

// ---------------------------------------------------------------- per-job results

qint32 LocationJobs::queryJobCounts() { return i_prmLayout->queryJobCounts(); }

template <class R, class F>
R LocationJobs::_ask(qint32 i, R none, F query) const
{
    // The query runs only for an index with a loaded result. That is why the path queries below
    // can use i_dirJob_v.at(i) without a check of their own.
    const XmlRip* rip = _rip(i);
    return rip ? R(query(*rip)) : none;
}

QString LocationJobs::queryJobBinaryFilePath(qint32 i)
{
    return _ask(i, QString(), [&](const XmlRip& r) {
        return _filePath(IfXmlFolders::get()->getDir(*i_dirJob_v.at(i)), r.queryBinaryFileName(FIRST_PAGE));
    });
}

QString LocationJobs::queryJobCutFilePath(qint32 i)
{
    return _ask(i, QString(), [&](const XmlRip& r) {
        return _filePath(IfXmlFolders::get()->getDir(*i_dirJob_v.at(i)), r.queryCutFileName(FIRST_PAGE));
    });
}

qint64 LocationJobs::queryJobBinaryFileSize(qint32 i)
{
    // R is named explicitly so that the plain 0 and the result both become qint64. Unlike the file
    // name, the size is asked without a page number.
    return _ask<qint64>(i, 0, [](const XmlRip& r) { return r.queryBinaryFileSize(); });
}
qint64 LocationJobs::queryJobCutFileSize(qint32 i)
{
    return _ask<qint64>(i, 0, [](const XmlRip& r) { return r.queryCutFileSize(); });
}
qint32 LocationJobs::queryJobEditedScanSize(qint32 i)
{
    return _ask<qint32>(i, 0, [](const XmlRip& r) { return r.queryEditedScanSize(); });
}
qint32 LocationJobs::queryJobEditedFeedSize(qint32 i)
{
    return _ask<qint32>(i, 0, [](const XmlRip& r) { return r.queryEditedFeedSize(); });
}
qint32 LocationJobs::queryJobExpandOffsetScanSize(qint32 i)
{
    return _ask<qint32>(i, 0, [](const XmlRip& r) { return r.queryExpandOffsetScanSize(); });
}
qint32 LocationJobs::queryJobExpandOffsetFeedSize(qint32 i)
{
    return _ask<qint32>(i, 0, [](const XmlRip& r) { return r.queryExpandOffsetFeedSize(); });
}

qint32 LocationJobs::queryZOrder(qint32 i)
{
    // The stacking order comes from the layout's current placement and not from the RIP result, so
    // a change there shows at once.
    const std::optional<PositionJob> position = _position(i);
    return position ? position->queryZOrder() : 0;
}

} // namespace rip
