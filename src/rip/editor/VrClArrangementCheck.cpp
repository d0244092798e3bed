/*
 * Chooses between two arrangement checks: a lone tiling job is checked tile by tile, and every
 * other set of jobs goes to the check of the base class.
 */
#include "rip/editor/VrClArrangementCheck.h"

namespace rip {

bool VrClArrangementCheck::checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout,
                                               const Jobs& jobs, bool interactive)
{
    const std::shared_ptr<EditJobStructure> tiling = _getTilingEditJob(jobs);
    if (!tiling)
        return AbVrtclArrangementCheck::checkJobArrangement(print, area, layout, jobs, interactive);
    return _checkTileArrangement(print, area, layout, jobs, *tiling, interactive, true, _getTwinRollMiddleArea());
}

} // namespace rip
