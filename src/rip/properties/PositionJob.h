#pragma once

#include "cmn/math/PtDouble.h"
#include "rip/properties/PositionTile.h"
#include "rip/properties/XmlObject.h"
#include "rip/properties/XmlTable.h"

#include <QList>
#include <QPoint>
#include <QRecursiveMutex>
#include <QString>

#include <optional>

namespace rip {

// Places one job in a layout: the job (its sub-directory name in its printer's job folder), its
// offset on the media in mm (x scan, y feed), its stacking order and, for a tiled job, the
// placements of its tiles. Stored inside "LayoutParam.xml" under "subDir", "offset", "ZOrder"
// and "positions".
//
// Placements live by value in their lists: getPosition and getPositions give references into the
// list, valid until that list changes.
class PositionJob final : public XmlObject {
public:
    // Every field absent (the decoder's constructor).
    PositionJob() = default;
    // Offset (0, 0) mm, z-order 0, no tiles.
    explicit PositionJob(const QString& subDir);
    PositionJob(const QString& subDir, const cmn::PtDouble& offsetMm, qint32 zOrder);
    // A field-by-field copy (own tile list) with its own lock.
    PositionJob(const PositionJob& other);
    PositionJob& operator=(const PositionJob& other);

    // Appends a tile placement (offset (0, 0) mm when none is given).
    void addTile(const QPoint& tileNumber, const cmn::PtDouble& offsetMm);
    void addTile(const QPoint& tileNumber);
    void clearTile();
    std::optional<cmn::PtDouble> getOffset() const;
    // The tile placement at the index; std::out_of_range when there is none.
    PositionTile& getPosition(int index);
    const PositionTile& getPosition(int index) const;
    // The tile placement with that tile number; std::out_of_range when there is none.
    PositionTile& getPosition(const QPoint& tileNumber);
    // The tile list itself (an absent list becomes an empty one).
    QList<PositionTile>& getPositions();
    QString getSubDir() const;
    // Whether the placement is that job's, without copying its name.
    bool isSubDir(const QString& subDir) const;
    // Index of the first tile placement with that tile number, -1 when none.
    int getTileIndex(int x, int y) const;
    int getTileIndex(const QPoint& tileNumber) const;
    // Tile number of the placement at the index; std::out_of_range when there is none.
    QPoint getTileNumber(int index) const;
    std::optional<qint32> getZOrder() const;
    // Offset y / x in whole dots at the resolution (0 while the offset is absent).
    qint32 queryOffsetFeed(qint32 dpi) const;
    qint32 queryOffsetScan(qint32 dpi) const;
    qint32 queryTileCounts() const;
    // The z-order as int (0 while absent).
    qint32 queryZOrder() const;
    // Removes the placement with that tile number; std::out_of_range (list unchanged) when none.
    void removeTile(const QPoint& tileNumber);
    void setOffset(const std::optional<cmn::PtDouble>& offsetMm);
    void setPositions(const std::optional<QList<PositionTile>>& tiles);
    void setSubDir(const QString& subDir);
    void setZOrder(const std::optional<qint32>& zOrder);

    // An independent copy: own offset and a new list of tile clones.
    PositionJob clone() const;
    // Same object: true; null: false; else name, offset, z-order and tile list (element by
    // element) compared null-safely.
    bool equals(const PositionJob* other) const;
    bool operator==(const PositionJob& other) const { return equals(&other); }

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<PositionJob>& xmlTable();

private:
    int _getTileIndex(const QPoint& tileNumber) const;
    QPoint _getTileNumber(int index) const;

    mutable QRecursiveMutex i_lock;
    QString i_sJobSubDir;
    std::optional<cmn::PtDouble> i_ptOffsetMm;
    std::optional<qint32> i_zOrder;
    std::optional<QList<PositionTile>> i_posTile_v;
};

} // namespace rip
