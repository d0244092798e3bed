/*
 * Keeps one tile's number and offset, each of which may be absent, behind a lock of its own.
 * Getters return copies taken under that lock, so a caller's value doesn't change when a setter
 * runs later. Copying moves the values but not the lock, and both equals and storage go through
 * the field table in xmlTable.
 */
#include "rip/properties/PositionTile.h"

#include "rip/properties/XmlPlatformRecords.h"
#include "rip/properties/XmlPropertyCompare.h"
#include "rip/properties/XmlRecords.h"

#include <QMutexLocker>

namespace rip {

PositionTile::PositionTile(const QPoint& tileNumber)
    : PositionTile(tileNumber, cmn::PtDouble(0.0, 0.0))
{}

PositionTile::PositionTile(const QPoint& tileNumber, const cmn::PtDouble& offsetMm)
    : i_ptTileNm(tileNumber), i_ptOffsetMm(offsetMm)
{}

// Written out because a mutex can't be copied; the new tile gets a fresh one.
PositionTile::PositionTile(const PositionTile& other) : XmlObject()
{
    QMutexLocker lock(&other.i_lock);
    i_ptTileNm = other.i_ptTileNm;
    i_ptOffsetMm = other.i_ptOffsetMm;
}

PositionTile& PositionTile::operator=(const PositionTile& other)
{
    if (this == &other) return *this;
    // The values pass through locals so that the source's lock is released at the end of the inner
    // block, before this tile's lock is taken. Two tiles assigned to each other on two threads
    // then can't block one another.
    std::optional<QPoint> tile;
    std::optional<cmn::PtDouble> offset;
    {
        QMutexLocker lock(&other.i_lock);
        tile = other.i_ptTileNm;
        offset = other.i_ptOffsetMm;
    }
    QMutexLocker lock(&i_lock);
    i_ptTileNm = tile;
    i_ptOffsetMm = offset;
    return *this;
}

std::optional<cmn::PtDouble> PositionTile::getOffset() const
{
    QMutexLocker lock(&i_lock);
    return i_ptOffsetMm;
}

void PositionTile::setOffset(const std::optional<cmn::PtDouble>& offsetMm)
{
    QMutexLocker lock(&i_lock);
    i_ptOffsetMm = offsetMm;
}

std::optional<QPoint> PositionTile::getTileNumber() const
{
    QMutexLocker lock(&i_lock);
    return i_ptTileNm;
}

void PositionTile::setTileNumber(const std::optional<QPoint>& tileNumber)
{
    QMutexLocker lock(&i_lock);
    i_ptTileNm = tileNumber;
}

PositionTile PositionTile::clone() const
{
    return PositionTile(*this);
}

bool PositionTile::equals(const PositionTile* other) const
{
    return XmlPropertyCompare::equals(xmlTable(), this, other, {});
}

const XmlTable<PositionTile>& PositionTile::xmlTable()
{
    // A field missing from this table would be left out of equals as well, since equals works from
    // it.
    static const XmlTable<PositionTile> t = [] {
        XmlTable<PositionTile> t(QStringLiteral("PositionTile"), false);
        t.field(QStringLiteral("tileNumber"), &PositionTile::i_ptTileNm);
        t.field(QStringLiteral("offset"), &PositionTile::i_ptOffsetMm);
        return t;
    }();
    return t;
}

} // namespace rip
