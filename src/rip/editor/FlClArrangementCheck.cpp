/*
 * Chooses between two checks on the same arguments: the tile check when there is a tiling job,
 * otherwise the flatbed base check, whose result is returned unchanged.
 */
#include "rip/editor/FlClArrangementCheck.h"

namespace rip {

bool FlClArrangementCheck::checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout,
                                               const Jobs& jobs, bool interactive)
{
    const std::shared_ptr<EditJobStructure> tiling = _getTilingEditJob(jobs);
    if (!tiling)
        return AbFlatArrangementCheck::checkJobArrangement(print, area, layout, jobs, interactive);
    return _checkTileArrangement(print, area, layout, jobs, *tiling, interactive, false, std::nullopt);
}

} // namespace rip
