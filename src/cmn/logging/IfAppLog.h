#pragma once

#include <memory>

namespace cmn {

class Logger;

// The application log as foundation code reaches it. The application installs its log at
// start-up (cmn::Installed<IfAppLog>); without one, foundation code logs nothing.
class IfAppLog
{
public:
    virtual ~IfAppLog() = default;

    // The application log; null while there is none.
    virtual std::shared_ptr<Logger> getLogger() = 0;

    // The installed log's logger; null when none is installed.
    static std::shared_ptr<Logger> getAppLogger();
};

} // namespace cmn
