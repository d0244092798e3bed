#pragma once

#include <QDateTime>

namespace rip {

class JobDir;

// What the job pipeline tells the job lists and the execution tabs of the main window: a job
// enters the job list, a job enters or leaves its printer's execution list (keyed by the date
// of its structure), a job's row is to be shown again (status, document information,
// thumbnail), and a printer's progress panel is to be cleared.
//
// Called on worker threads while a job structure holds its lock: an implementation must never
// wait for the GUI thread (it posts the change and returns).
class IfJobListSink
{
public:
    virtual ~IfJobListSink() = default;

    // Adds the job to its printer's job list; whether it was added.
    virtual bool addJob(JobDir& job) = 0;
    virtual void addSpoolJob(JobDir& job, const QDateTime& key) = 0;
    virtual void addRipJob(JobDir& job, const QDateTime& key) = 0;
    virtual void addVxlJob(JobDir& job, const QDateTime& key) = 0;
    virtual void changeDocumentInfo(JobDir& job) = 0;
    virtual void changeJobStatus(JobDir& job) = 0;
    virtual void changeThumbnail(JobDir& job) = 0;
    virtual void removeExecJob(JobDir& job) = 0;
    virtual void removeListJob(JobDir& job) = 0;
    // Clears the progress panel of the printer's execution tab.
    virtual void clearProgressView(int printerNo) = 0;
};

} // namespace rip
