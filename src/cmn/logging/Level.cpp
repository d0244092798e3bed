/*
 * Matches a name against the nine predefined levels; an unknown or empty name gives none.
 */
#include "cmn/logging/Level.h"

namespace cmn {

std::optional<Level> Level::parse(const QString& name)
{
    for (const Level* l : {&OFF, &SEVERE, &WARNING, &INFO, &CONFIG, &FINE, &FINER, &FINEST, &ALL}) {
        if (name == QLatin1String(l->i_pName))
            return *l;
    }
    return std::nullopt;
}

} // namespace cmn
