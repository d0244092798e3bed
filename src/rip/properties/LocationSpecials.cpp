/*
 * Builds the page list of a layer job from the composition flags and the clear-pass counts, and
 * bounds the job by its block of copies.
 */
#include "rip/properties/LocationSpecials.h"

#include "rip/properties/XmlPrint.h"

#include <QMutexLocker>

#include <utility>

namespace rip {

LocationSpecials::LocationSpecials(std::shared_ptr<LayoutDir> dir) : LocationPages(std::move(dir), 0) {}

QList<qint32> LocationSpecials::queryPages()
{
    QMutexLocker lock(&i_lock);
    QList<qint32> pages{1};
    qint32 next = 2;
    if (i_bOverPrint) pages.append(next++);
    if (i_bClearPrint) {
        // Appends the same number each time, as next is not advanced: over print, 2 clear passes
        // and 1 UV pass give 1, 2, 3, 3, 3.
        auto repeat = [&](qint32 times) {
            for (qint32 i = 0; i < times && pages.size() < MAX_PAGES; ++i) pages.append(next);
        };
        repeat(i_prmPrint->queryClearPrintTimes());
        if (i_prmPrint->queryClearUvIrradiation() == XmlPrint::IRRADIATE_CLEAR_TIMES) repeat(i_prmPrint->queryClearUvTimes());
    }
    return pages;
}

void LocationSpecials::_initBound(qint32 scanDpi, qint32 feedDpi) { _initDuplicateBlockBound(scanDpi, feedDpi); }

} // namespace rip
