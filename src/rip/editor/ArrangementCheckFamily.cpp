/*
 * Sends a lone tiling job of a colour layout to the tile-by-tile check and everything else to the
 * media shape's own check.
 */
#include "rip/editor/ArrangementCheckFamily.h"

namespace rip {

template <EditorMedia Media, EditorMethod Method>
bool ArrangementCheckFamily<Media, Method>::checkJobArrangement(const XmlPrint& print, AbXmlArea& area,
                                                                const XmlLayout& layout, const Jobs& jobs,
                                                                bool interactive)
{
    // The only job, when it is a tiling job of a model that tiles.
    const std::shared_ptr<EditJobStructure> tiling =
        Method == EditorMethod::Color ? this->_getTilingJob(jobs) : nullptr;
    if (!tiling)
        return Base::checkJobArrangement(print, area, layout, jobs, interactive);
    // Decided at compile time: the roll branch is discarded for flat media, so the flat base need
    // not offer a twin-roll strip.
    if constexpr (Media == EditorMedia::Flat)
        return this->_checkTileArrangement(print, area, layout, jobs, *tiling, interactive, false, std::nullopt);
    else
        return this->_checkTileArrangement(print, area, layout, jobs, *tiling, interactive, true,
                                           this->_getTwinRollMiddleArea());
}

#define TOVRA_INSTANTIATE(media, method) template class ArrangementCheckFamily<media, method>;
// The header declares these instances extern, so the bodies must be instantiated here for other
// units to link.
TOVRA_EDITOR_FAMILIES(TOVRA_INSTANTIATE)
#undef TOVRA_INSTANTIATE

} // namespace rip
