/*
 * Supplies what LocationPages leaves to its subclass: the page list {1, 2} and a bound computed by
 * _initDuplicateBlockBound.
 */
#include "rip/properties/LocationWhites.h"

#include <utility>

namespace rip {

LocationWhites::LocationWhites(std::shared_ptr<LayoutDir> dir) : LocationPages(std::move(dir), 0) {}

QList<qint32> LocationWhites::queryPages() { return {1, 2}; }

void LocationWhites::_initBound(qint32 scanDpi, qint32 feedDpi) { _initDuplicateBlockBound(scanDpi, feedDpi); }

} // namespace rip
