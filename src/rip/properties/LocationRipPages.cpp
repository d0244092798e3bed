/*
 * Turns the print document's four plate switches into page numbers in ascending order: cyan and
 * black alone give 1, 4, and no plate at all gives an empty list.
 */
#include "rip/properties/LocationRipPages.h"

#include "rip/properties/XmlPrint.h"

#include <utility>

namespace rip {

LocationRipPages::LocationRipPages(std::shared_ptr<LayoutDir> dir) : LocationPages(std::move(dir), 0) {}

QList<qint32> LocationRipPages::queryPages()
{
    QList<qint32> plates;
    if (i_prmPrint->queryRipSepPrintCyan() == ON) plates.append(1);
    if (i_prmPrint->queryRipSepPrintMagenta() == ON) plates.append(2);
    if (i_prmPrint->queryRipSepPrintYellow() == ON) plates.append(3);
    if (i_prmPrint->queryRipSepPrintBlack() == ON) plates.append(4);
    return plates;
}

} // namespace rip
