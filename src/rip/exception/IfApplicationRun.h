#pragma once

#include <QtGlobal>

namespace rip {

// What the base reaches of the running application above it: its end (the shut-down of the
// road), the count of executing jobs and the memory statistics. Installed at start-up as
// cmn::Installed<IfApplicationRun> (LayerServices::install()). Until then, and in a run that
// installs none, an end asked for does nothing (the caller goes on as after a refused end), no
// job counts as executing and nothing is collected.
class IfApplicationRun
{
public:
    virtual ~IfApplicationRun() = default;

    // Ends the program; normal false means an abort.
    virtual void exit(bool normal) = 0;
    // Ends the program as an abort.
    virtual void abort() = 0;
    // The number of job structures executing.
    virtual qint32 getExecutingJobCount() = 0;
    // Collects what memory can be given back.
    virtual void forceGc() = 0;
};

} // namespace rip
