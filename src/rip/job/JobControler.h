#pragma once

#include <QMutex>
#include <QString>

namespace rip {

// The job controller of the execution pipeline (only what the foundation needs so far).
class JobControler final
{
public:
    static JobControler& getInstance();
    static void disposeInstance();

    // Turns an input file into a job of the printer with the method and the named print
    // condition; forceCopy: copy the file even where it would be moved. True when the job was
    // created (or nothing was to be done because the program is ending).
    bool startSpool(qint32 printerNo, const QString& path, qint32 method, const QString& condition,
                    bool forceCopy);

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
