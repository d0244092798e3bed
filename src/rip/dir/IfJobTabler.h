#pragma once

namespace rip {

class JobDir;

// What the job stores tell the job list of the main window: a job's row goes (its folder is
// being removed), a job's status changed (its row is redrawn). Called from the thread that
// works on the job; the list hands any widget work to the GUI thread.
class IfJobTabler {
public:
    virtual ~IfJobTabler() = default;

    virtual void removeListJob(JobDir& job) = 0;
    virtual void changeJobStatus(JobDir& job) = 0;
};

} // namespace rip
