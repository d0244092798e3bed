/*
 * Keeps the jobs placed on a layout, with their offsets and z-orders, together with the duplex
 * setting, the print area and a group kind. addJob and removeJob adjust the group kind to the
 * number of jobs, while setPositions and changes made through the list from getPositions leave it
 * alone. The stored values are optional: the get methods for single settings answer them as they
 * are, the query methods put a fallback in place of an unset one. Methods take the lock again
 * while they hold it, so it has to be re-entrant.
 */
#include "rip/properties/XmlLayout.h"

#include "cmn/math/SizeCalc.h"
#include "rip/properties/XmlRecords.h"

#include <QMutexLocker>

#include <algorithm>
#include <stdexcept>

namespace rip {

namespace {
const char* const NO_JOB = "XmlLayout: no such job";
}

XmlLayout::XmlLayout()
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
}

void XmlLayout::addJob(const QString& subDir, const cmn::PtDouble& offsetMm, qint32 zOrder)
{
    QMutexLocker lock(&getLock());
    getPositions().append(PositionJob(subDir, offsetMm, zOrder));
    // The first job leaves the group kind as it is; the second sets it to 1.
    if (i_posJob_v->size() > 1) i_groupKind = 1;
}

void XmlLayout::addJob(const QString& subDir, const cmn::PtDouble& offsetMm)
{
    QMutexLocker lock(&getLock());
    // The lock is held from the search for the highest order to the append, so two threads adding
    // jobs cannot get the same number. Orders 3 and 5 give 6; an empty layout gives 1.
    addJob(subDir, offsetMm, _getMaxZOrder() + 1);
}

void XmlLayout::addJob(const QString& subDir)
{
    addJob(subDir, cmn::PtDouble(0.0, 0.0));
}

void XmlLayout::clearJobs()
{
    QMutexLocker lock(&getLock());
    getPositions().clear();
    i_groupKind = 0;
}

std::optional<qint32> XmlLayout::getDuplexPrint() const
{
    QMutexLocker lock(&getLock());
    return i_duplexPrint;
}

QString XmlLayout::getFirstJobDir() const
{
    return getJobDir(0);
}

std::optional<qint32> XmlLayout::getGroupKind() const
{
    QMutexLocker lock(&getLock());
    return i_groupKind;
}

QString XmlLayout::getJobDir(int index) const
{
    QMutexLocker lock(&getLock());
    if (!i_posJob_v || index < 0 || index >= i_posJob_v->size()) throw std::out_of_range(NO_JOB);
    return i_posJob_v->at(index).getSubDir();
}

int XmlLayout::getJobIndex(const QString& subDir) const
{
    return _getJobIndex(subDir);
}

// The reference points into the list itself, so it must not be kept across adding or removing a
// job.
PositionJob& XmlLayout::getPosition(int index)
{
    QMutexLocker lock(&getLock());
    QList<PositionJob>& jobs = getPositions();
    if (index < 0 || index >= jobs.size()) throw std::out_of_range(NO_JOB);
    return jobs[index];
}

PositionJob& XmlLayout::getPosition(const QString& subDir)
{
    QMutexLocker lock(&getLock());
    // An unknown folder gives index -1, which the index overload turns into std::out_of_range.
    return getPosition(_getJobIndex(subDir));
}

QList<PositionJob>& XmlLayout::getPositions()
{
    QMutexLocker lock(&getLock());
    if (!i_posJob_v) i_posJob_v.emplace();
    return *i_posJob_v;
}

const PositionJob& XmlLayout::getPosition(int index) const
{
    QMutexLocker lock(&getLock());
    if (!i_posJob_v || index < 0 || index >= i_posJob_v->size()) throw std::out_of_range(NO_JOB);
    return i_posJob_v->at(index);
}

const QList<PositionJob>& XmlLayout::getPositions() const
{
    // Gives callers something to refer to when no list is set; unlike the non-const overload,
    // reading does not create one.
    static const QList<PositionJob> none;
    QMutexLocker lock(&getLock());
    return i_posJob_v ? *i_posJob_v : none;
}

std::optional<cmn::RectDouble> XmlLayout::getPrintArea() const
{
    QMutexLocker lock(&getLock());
    return i_rctPrintAreaMm;
}

// Puts the duplex setting and the print area back to their table defaults; the jobs and the group
// kind stay.
void XmlLayout::initForPrinterChange()
{
    QMutexLocker lock(&getLock());
    i_duplexPrint = IDX_DUPLEX_PRINT_OFF;
    i_rctPrintAreaMm = cmn::RectDouble(0.0, 0.0, 0.0, 0.0);
}

void XmlLayout::removeJob(const QString& subDir)
{
    QMutexLocker lock(&getLock());
    const int index = _getJobIndex(subDir);
    if (index < 0) throw std::out_of_range(NO_JOB);
    getPositions().removeAt(index);
    // Going from three jobs to two keeps the group kind; going from two to one sets it to 0.
    if (i_posJob_v->size() <= 1) i_groupKind = 0;
}

void XmlLayout::setDuplexPrint(const std::optional<qint32>& duplex)
{
    QMutexLocker lock(&getLock());
    i_duplexPrint = duplex;
}

void XmlLayout::setGroupKind(const std::optional<qint32>& kind)
{
    QMutexLocker lock(&getLock());
    i_groupKind = kind;
}

void XmlLayout::setPositions(const std::optional<QList<PositionJob>>& positions)
{
    QMutexLocker lock(&getLock());
    i_posJob_v = positions;
}

void XmlLayout::setPrintArea(const std::optional<cmn::RectDouble>& areaMm)
{
    QMutexLocker lock(&getLock());
    i_rctPrintAreaMm = areaMm;
}

bool XmlLayout::shouldRemoveRippedFile(const XmlLayout& other) const
{
    const std::optional<qint32> mine = getDuplexPrint();
    const std::optional<qint32> theirs = other.getDuplexPrint();
    // The optionals are compared as stored, so an unset value and a stored IDX_DUPLEX_PRINT_OFF
    // count as different.
    if (mine != theirs) return true;
    // Print areas matter only for the recto setting. Both sides hold the same setting by now, so
    // testing one is enough.
    if (mine.value_or(IDX_DUPLEX_PRINT_OFF) == IDX_DUPLEX_PRINT_RECTO) {
        const std::optional<cmn::RectDouble> a = getPrintArea();
        const std::optional<cmn::RectDouble> b = other.getPrintArea();
        const bool same = (!a && !b) || (a && b && a->equals(&*b));
        if (!same) return true;
    }
    return false;
}

qint32 XmlLayout::queryAreaX(qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    return i_rctPrintAreaMm ? cmn::SizeCalc::dot(i_rctPrintAreaMm->getX(), double(dpi)) : 0;
}

qint32 XmlLayout::queryAreaY(qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    return i_rctPrintAreaMm ? cmn::SizeCalc::dot(i_rctPrintAreaMm->getY(), double(dpi)) : 0;
}

qint32 XmlLayout::queryAreaScan(qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    return i_rctPrintAreaMm ? cmn::SizeCalc::dot(i_rctPrintAreaMm->getWidth(), double(dpi)) : 0;
}

qint32 XmlLayout::queryAreaFeed(qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    if (!i_rctPrintAreaMm) return 0;
    const double height = i_rctPrintAreaMm->getHeight();
    // AREA_LEN_ROLL is a marker rather than a length, so it is passed on unchanged; converting it
    // with the dpi would lose it.
    if (height == double(AREA_LEN_ROLL)) return AREA_LEN_ROLL;
    return cmn::SizeCalc::dot(height, double(dpi));
}

qint32 XmlLayout::queryDuplexPrint() const
{
    QMutexLocker lock(&getLock());
    return i_duplexPrint.value_or(IDX_DUPLEX_PRINT_OFF);
}

qint32 XmlLayout::queryGroupKind() const
{
    QMutexLocker lock(&getLock());
    return i_groupKind.value_or(0);
}

qint32 XmlLayout::queryJobCounts() const
{
    QMutexLocker lock(&getLock());
    return i_posJob_v ? qint32(i_posJob_v->size()) : 0;
}

QListIterator<PositionJob> XmlLayout::queryJobIterator() const
{
    QMutexLocker lock(&getLock());
    // QListIterator holds its own implicitly shared copy of the list, so the caller can go on
    // iterating after the lock is released, even when jobs are added or removed.
    return QListIterator<PositionJob>(getPositions());
}

void XmlLayout::_setDefaults()
{
    _fillTableDefaults();
}

void XmlLayout::_versionChange(const QString& oldVersion, const QString& newVersion)
{
    if (_isOlder(oldVersion, "1.02")) _upTo_1_02();
    AbXmlProperty::_versionChange(oldVersion, newVersion);
}

int XmlLayout::_getJobIndex(const QString& subDir) const
{
    QMutexLocker lock(&getLock());
    if (!i_posJob_v) return -1;
    // Where the job stood at its last look-up, checked against the list as it is now (the list
    // is handed out for changes; a job folder stands once in a layout).
    if (const auto hint = i_jobIndexHint.constFind(subDir); hint != i_jobIndexHint.constEnd()) {
        const int i = *hint;
        // With A, B and C at 0, 1 and 2, removing A leaves C's hint at 2. That is outside the list
        // of two, so the scan below finds C at 1 and renews the hint.
        if (i < i_posJob_v->size() && i_posJob_v->at(i).isSubDir(subDir)) return i;
    }
    for (int i = 0; i < i_posJob_v->size(); ++i) {
        if (i_posJob_v->at(i).isSubDir(subDir)) {
            i_jobIndexHint.insert(subDir, i);
            return i;
        }
    }
    // Drops the hint of a job that is no longer in the list, so the map does not collect old
    // names.
    i_jobIndexHint.remove(subDir);
    return -1;
}

qint32 XmlLayout::_getMaxZOrder() const
{
    QMutexLocker lock(&getLock());
    // Starting at 0 makes that the lowest answer, given for an empty layout and for one with
    // negative orders only.
    qint32 max = 0;
    if (i_posJob_v)
        for (const PositionJob& job : *i_posJob_v) max = std::max(max, job.queryZOrder());
    return max;
}

void XmlLayout::_upTo_1_02()
{
    // Derives the group kind from the job count: three jobs give 1, one or none gives 0.
    i_groupKind = queryJobCounts() > 1 ? 1 : 0;
}

const XmlTable<XmlLayout>& XmlLayout::xmlTable()
{
    // Built once, on the first call. The defaults of the first three fields match what the query
    // methods answer when those are unset: group kind 0, no jobs, duplex off. Keep both places in
    // step.
    static const XmlTable<XmlLayout> t = [] {
        XmlTable<XmlLayout> t(QStringLiteral("XmlLayout"));
        addBaseProperties(t);
        t.field(QStringLiteral("groupKind"), &XmlLayout::i_groupKind, qint32(0));
        t.field(QStringLiteral("positions"), &XmlLayout::i_posJob_v, QList<PositionJob>());
        t.field(QStringLiteral("duplexPrint"), &XmlLayout::i_duplexPrint, qint32(IDX_DUPLEX_PRINT_OFF));
        t.field(QStringLiteral("printArea"), &XmlLayout::i_rctPrintAreaMm, cmn::RectDouble(0.0, 0.0, 0.0, 0.0));
        return t;
    }();
    return t;
}

} // namespace rip
