#include "rip/literal/InkLiteral.h"

namespace rip {

bool InkLiteral::isSpecifiableInkset(qint32 profileInkType, qint32 printerInkType,
                                     qint32 profileColorSet, qint32 printerColorSet)
{
    if (profileInkType != printerInkType)
        return false;
    switch (profileColorSet) {
    case CMYK:
        return printerColorSet == CMYK || printerColorSet == CMYKLCLM
            || printerColorSet == CMYKORGR || printerColorSet == CMYKLCLMLYLK
            || printerColorSet == CMYKLCLMCM;
    case BMYK:
        return printerColorSet == BMYK || printerColorSet == BMYKLBLM;
    default:
        return profileColorSet == printerColorSet;
    }
}

} // namespace rip
