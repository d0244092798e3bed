#pragma once

#include <QMutex>

namespace rip {

// The job controller of the execution pipeline (only what the foundation needs so far).
class JobControler final
{
public:
    static JobControler& getInstance();
    static void disposeInstance();

    // Number of jobs currently executing.
    qint32 getExecutingJobCount() const;

    // Bookkeeping of executing jobs: a job structure counts from its start to its end.
    void _addExecuting();
    void _removeExecuting();

private:
    JobControler() = default;

    mutable QMutex i_lock;
    qint32 i_nExecuting = 0;
};

} // namespace rip
