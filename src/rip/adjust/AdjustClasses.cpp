/*
 * Hands ClassUtil two lookups, colour first and separation second; each asks its registry for a
 * printer's store only when called, so registering builds no store.
 */
#include "rip/adjust/AdjustClasses.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

void AdjustClasses::registerClasses()
{
    ClassUtil::setColorAdjustControlerSources(
        [](qint32 printerNo) -> AbColorAdjustControler* { return ClColorAdjustControlers::getInstance().getControler(printerNo); },
        [](qint32 printerNo) -> AbColorAdjustControler* { return SpColorAdjustControlers::getInstance().getControler(printerNo); });
}

} // namespace rip
