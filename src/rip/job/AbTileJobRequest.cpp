/*
 * Hands the common request data to the RIP request base and keeps its own copies of the tile and
 * the tile list. The tile is not checked against the list here, so the caller has to pass a
 * matching pair.
 */
#include "rip/job/AbTileJobRequest.h"

namespace rip {

AbTileJobRequest::AbTileJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous,
                                   std::shared_ptr<AbRipNativeParent> binding, std::shared_ptr<LayoutDir> layout,
                                   std::shared_ptr<JobDir> job, std::shared_ptr<XmlRip> ripInfo,
                                   const QPoint& tile, const QList<QPoint>& tiles)
    : AbRipJobRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                      std::move(job), std::move(ripInfo))
    , i_ptTile(tile)
    , i_ptTile_v(tiles)
{
}

} // namespace rip
