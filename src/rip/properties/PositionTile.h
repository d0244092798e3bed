#pragma once

#include "cmn/math/PtDouble.h"
#include "rip/properties/XmlObject.h"
#include "rip/properties/XmlTable.h"

#include <QPoint>
#include <QRecursiveMutex>

#include <optional>

namespace rip {

// Where one tile of a tiled job lies in its layout: which tile of the job's grid (1-based
// column x and row y, columns counted from the right edge, rows from the bottom edge) and its
// offset in mm. Stored inside "LayoutParam.xml" as the elements of a job's "positions" list,
// under the property names "tileNumber" and "offset".
class PositionTile final : public XmlObject {
public:
    // Every field absent (the decoder's constructor).
    PositionTile() = default;
    // Offset (0, 0) mm.
    explicit PositionTile(const QPoint& tileNumber);
    PositionTile(const QPoint& tileNumber, const cmn::PtDouble& offsetMm);
    // A field-by-field copy with its own lock.
    PositionTile(const PositionTile& other);
    PositionTile& operator=(const PositionTile& other);

    std::optional<cmn::PtDouble> getOffset() const;
    void setOffset(const std::optional<cmn::PtDouble>& offsetMm);
    std::optional<QPoint> getTileNumber() const;
    void setTileNumber(const std::optional<QPoint>& tileNumber);

    // An independent copy (its own point and offset).
    PositionTile clone() const;
    // Same object: true; null: false; else tile number and offset compared null-safely.
    bool equals(const PositionTile* other) const;
    bool operator==(const PositionTile& other) const { return equals(&other); }

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<PositionTile>& xmlTable();

private:
    mutable QRecursiveMutex i_lock;
    std::optional<QPoint> i_ptTileNm;
    std::optional<cmn::PtDouble> i_ptOffsetMm;
};

} // namespace rip
