#pragma once

namespace rip {

class JobDir;

// What the job stores tell the job list of the main window: a job's row goes (its folder is
// being removed), a job's status changed (its row is redrawn); and what the restore tells it: a
// job came. Called from the thread that works on the job; the list hands any widget work to the
// GUI thread.
class IfJobTabler {
public:
    virtual ~IfJobTabler() = default;

    virtual void removeListJob(JobDir& job) = 0;
    virtual void changeJobStatus(JobDir& job) = 0;
    // Adds a job (a restored one) to its printer's job list; whether it was added. A list that
    // shows no jobs has nothing to refuse.
    virtual bool addJob(JobDir& /*job*/) { return true; }
};

} // namespace rip
