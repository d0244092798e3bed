#pragma once

#include <QList>
#include <QPoint>

namespace rip {

// A request that works on one tile of a tiled job (the tile RIP requests and the tile print):
// the tile number (x the column, y the row, from 1) and the tiles of the run.
class IfTileRequest
{
public:
    virtual ~IfTileRequest() = default;

    virtual QPoint getTileNumber() const = 0;
    virtual QList<QPoint> getTileNumbers() const = 0;
};

} // namespace rip
