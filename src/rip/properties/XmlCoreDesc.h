#pragma once

#include <QString>

namespace rip {

// The description of the engine core this program runs ("Kiv" or the other), which names the
// engine's log of a job (queryCpsiLogFileName of the RIP and spool documents). The program's
// start-up record (AppStat) gives it its own when it is set; empty until then.
class XmlCoreDesc final
{
public:
    XmlCoreDesc() = delete;

    static QString get();
    static void set(const QString& desc);
};

} // namespace rip
