#include "rip/logging/LoggerUtil.h"

#include "cmn/logging/Handler.h"
#include "cmn/logging/Logger.h"

namespace rip {

void LoggerUtil::disposeLogger(const std::shared_ptr<cmn::Logger>& logger)
{
    for (auto l = logger; l; l = l->getParent()) {
        for (const auto& h : l->getHandlers()) {
            h->close();
            l->removeHandler(h);
        }
    }
}

} // namespace rip
