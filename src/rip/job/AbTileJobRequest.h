/*
 * Adds a fixed tile position to a RIP request. Through the IfTileRequest base, AbTileJobStructure
 * finds the tile with a dynamic_cast and needs no knowledge of the concrete request class.
 */
#pragma once

#include "rip/job/AbRipJobRequest.h"
#include "rip/job/IfTileRequest.h"

namespace rip {

// A RIP request of one tile of a tiled job.
class AbTileJobRequest : public AbRipJobRequest, public IfTileRequest
{
public:
    QPoint getTileNumber() const override { return i_ptTile; }
    QList<QPoint> getTileNumbers() const override { return i_ptTile_v; }

protected:
    AbTileJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                     std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                     std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                     std::shared_ptr<XmlRip> ripInfo, const QPoint& tile, const QList<QPoint>& tiles);

    // Both are const after construction, so the getters read them without a lock.
    const QPoint i_ptTile;
    const QList<QPoint> i_ptTile_v;
};

} // namespace rip
