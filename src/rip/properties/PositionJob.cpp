/*
 * Holds one job's sub-directory, offset, z-order and optional tile list, guarded by one recursive
 * lock per object. Locking methods call others that lock again, as removeTile does with
 * _getTileIndex and getPositions, so a plain mutex would deadlock. Access by tile number first
 * gets an index from _getTileIndex and then uses the list by index. xmlTable binds the four fields
 * to their stored names, and equals compares through the same table.
 */
#include "rip/properties/PositionJob.h"

#include "cmn/math/SizeCalc.h"
#include "rip/properties/XmlPropertyCompare.h"
#include "rip/properties/XmlRecords.h"

#include <QMutexLocker>

#include <stdexcept>

namespace rip {

namespace {
const char* const NO_TILE = "PositionJob: no such tile placement";
}

PositionJob::PositionJob(const QString& subDir)
    : PositionJob(subDir, cmn::PtDouble(0.0, 0.0), 0)
{}

// The tile list starts present but empty here, whereas the default constructor leaves it absent.
PositionJob::PositionJob(const QString& subDir, const cmn::PtDouble& offsetMm, qint32 zOrder)
    : i_sJobSubDir(subDir), i_ptOffsetMm(offsetMm), i_zOrder(zOrder), i_posTile_v(QList<PositionTile>())
{}

// A mutex can't be copied, so the fields are copied one by one under the source's lock. The object
// under construction needs no lock, as no other thread can see it yet.
PositionJob::PositionJob(const PositionJob& other) : XmlObject()
{
    QMutexLocker lock(&other.i_lock);
    i_sJobSubDir = other.i_sJobSubDir;
    i_ptOffsetMm = other.i_ptOffsetMm;
    i_zOrder = other.i_zOrder;
    i_posTile_v = other.i_posTile_v;
}

PositionJob& PositionJob::operator=(const PositionJob& other)
{
    if (this == &other) return *this;
    // The copy takes and releases the source's lock before this object's lock is taken. Holding
    // both at once could deadlock two threads that run a = b and b = a.
    PositionJob copy(other);
    QMutexLocker lock(&i_lock);
    i_sJobSubDir = copy.i_sJobSubDir;
    i_ptOffsetMm = copy.i_ptOffsetMm;
    i_zOrder = copy.i_zOrder;
    i_posTile_v = std::move(copy.i_posTile_v);
    return *this;
}

void PositionJob::addTile(const QPoint& tileNumber, const cmn::PtDouble& offsetMm)
{
    QMutexLocker lock(&i_lock);
    getPositions().append(PositionTile(tileNumber, offsetMm));
}

void PositionJob::addTile(const QPoint& tileNumber)
{
    addTile(tileNumber, cmn::PtDouble(0.0, 0.0));
}

void PositionJob::clearTile()
{
    QMutexLocker lock(&i_lock);
    getPositions().clear();
}

std::optional<cmn::PtDouble> PositionJob::getOffset() const
{
    QMutexLocker lock(&i_lock);
    return i_ptOffsetMm;
}

PositionTile& PositionJob::getPosition(int index)
{
    QMutexLocker lock(&i_lock);
    QList<PositionTile>& tiles = getPositions();
    if (index < 0 || index >= tiles.size()) throw std::out_of_range(NO_TILE);
    return tiles[index];
}

const PositionTile& PositionJob::getPosition(int index) const
{
    QMutexLocker lock(&i_lock);
    if (!i_posTile_v || index < 0 || index >= i_posTile_v->size()) throw std::out_of_range(NO_TILE);
    return i_posTile_v->at(index);
}

PositionTile& PositionJob::getPosition(const QPoint& tileNumber)
{
    QMutexLocker lock(&i_lock);
    // An unknown tile number gives index -1, which the indexed overload turns into
    // std::out_of_range.
    return getPosition(_getTileIndex(tileNumber));
}

QList<PositionTile>& PositionJob::getPositions()
{
    QMutexLocker lock(&i_lock);
    // Creates an absent list on first access, so addTile can append at once; the const readers
    // leave it absent and see no tiles.
    if (!i_posTile_v) i_posTile_v.emplace();
    return *i_posTile_v;
}

QString PositionJob::getSubDir() const
{
    QMutexLocker lock(&i_lock);
    return i_sJobSubDir;
}

bool PositionJob::isSubDir(const QString& subDir) const
{
    QMutexLocker lock(&i_lock);
    return i_sJobSubDir == subDir;
}

int PositionJob::getTileIndex(int x, int y) const
{
    return _getTileIndex(QPoint(x, y));
}

int PositionJob::getTileIndex(const QPoint& tileNumber) const
{
    return _getTileIndex(tileNumber);
}

QPoint PositionJob::getTileNumber(int index) const
{
    return _getTileNumber(index);
}

std::optional<qint32> PositionJob::getZOrder() const
{
    QMutexLocker lock(&i_lock);
    return i_zOrder;
}

qint32 PositionJob::queryOffsetFeed(qint32 dpi) const
{
    QMutexLocker lock(&i_lock);
    return i_ptOffsetMm ? cmn::SizeCalc::dot(i_ptOffsetMm->getY(), double(dpi)) : 0;
}

qint32 PositionJob::queryOffsetScan(qint32 dpi) const
{
    QMutexLocker lock(&i_lock);
    return i_ptOffsetMm ? cmn::SizeCalc::dot(i_ptOffsetMm->getX(), double(dpi)) : 0;
}

qint32 PositionJob::queryTileCounts() const
{
    QMutexLocker lock(&i_lock);
    return i_posTile_v ? qint32(i_posTile_v->size()) : 0;
}

qint32 PositionJob::queryZOrder() const
{
    QMutexLocker lock(&i_lock);
    return i_zOrder.value_or(0);
}

void PositionJob::removeTile(const QPoint& tileNumber)
{
    QMutexLocker lock(&i_lock);
    const int index = _getTileIndex(tileNumber);
    // QList::removeAt needs a valid index, so -1 must be caught before the call.
    if (index < 0) throw std::out_of_range(NO_TILE);
    getPositions().removeAt(index);
}

void PositionJob::setOffset(const std::optional<cmn::PtDouble>& offsetMm)
{
    QMutexLocker lock(&i_lock);
    i_ptOffsetMm = offsetMm;
}

void PositionJob::setPositions(const std::optional<QList<PositionTile>>& tiles)
{
    QMutexLocker lock(&i_lock);
    i_posTile_v = tiles;
}

void PositionJob::setSubDir(const QString& subDir)
{
    QMutexLocker lock(&i_lock);
    i_sJobSubDir = subDir;
}

void PositionJob::setZOrder(const std::optional<qint32>& zOrder)
{
    QMutexLocker lock(&i_lock);
    i_zOrder = zOrder;
}

PositionJob PositionJob::clone() const
{
    return PositionJob(*this);
}

bool PositionJob::equals(const PositionJob* other) const
{
    return XmlPropertyCompare::equals(xmlTable(), this, other, {});
}

int PositionJob::_getTileIndex(const QPoint& tileNumber) const
{
    QMutexLocker lock(&i_lock);
    if (!i_posTile_v) return -1;
    for (int i = 0; i < i_posTile_v->size(); ++i) {
        const std::optional<QPoint> n = i_posTile_v->at(i).getTileNumber();
        // A placement without a tile number never matches. With the numbers (1,1), (2,1), (2,1), a
        // search for (2,1) returns 1, the first match.
        if (n && *n == tileNumber) return i;
    }
    return -1;
}

QPoint PositionJob::_getTileNumber(int index) const
{
    // A bad index throws in getPosition, but a placement without a tile number gives QPoint(),
    // which is (0, 0) and lies outside the 1-based grid.
    return getPosition(index).getTileNumber().value_or(QPoint());
}

const XmlTable<PositionJob>& PositionJob::xmlTable()
{
    // Built once on first use, and the language makes that initialisation thread-safe. The names
    // are the stored property names, so they must stay in step with existing layout files.
    static const XmlTable<PositionJob> t = [] {
        XmlTable<PositionJob> t(QStringLiteral("PositionJob"), false);
        t.nameField(QStringLiteral("subDir"), &PositionJob::i_sJobSubDir);
        t.field(QStringLiteral("offset"), &PositionJob::i_ptOffsetMm);
        t.field(QStringLiteral("ZOrder"), &PositionJob::i_zOrder);
        t.field(QStringLiteral("positions"), &PositionJob::i_posTile_v);
        return t;
    }();
    return t;
}

} // namespace rip
