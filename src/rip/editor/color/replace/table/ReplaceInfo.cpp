/*
 * Holds one table row's cell texts by column key; the spot and the colour code given at
 * construction identify the row for lookups.
 */
#include "rip/editor/color/replace/table/ReplaceInfo.h"

namespace rip {

ReplaceInfo::ReplaceInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
    : i_idxSpot(spot), i_vlKcmy(kcmy)
{
}

void ReplaceInfo::clearInkData()
{
    for (const char* key : {OUTPUT, COLOR_DIFFERENCE, OUTPUT_UPPER, OUTPUT_LOWER})
        i_cell_h.remove(QString::fromLatin1(key));
}

QString ReplaceInfo::getString(const QString& key) const
{
    const auto it = i_cell_h.constFind(key);
    return it == i_cell_h.constEnd() ? QString() : *it;
}

bool ReplaceInfo::matches(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) const
{
    // A spot above 0 is decided here and never falls through to the colour code; spot 0 counts as
    // no spot.
    if (spot && *spot > 0)
        return i_idxSpot && *i_idxSpot == *spot;
    const bool rowHasSpot = i_idxSpot && *i_idxSpot > 0;
    return !rowHasSpot && i_vlKcmy && kcmy && *i_vlKcmy == *kcmy;
}

} // namespace rip
