#pragma once

#include <memory>

namespace cmn {
class Logger;
}

namespace rip {

class LoggerUtil final
{
public:
    LoggerUtil() = delete;

    // Closes and detaches every handler of the logger and of its ancestors up to the root, so
    // that its files are released (a job folder can then be moved or removed). A null logger
    // is ignored.
    static void disposeLogger(const std::shared_ptr<cmn::Logger>& logger);
};

} // namespace rip
