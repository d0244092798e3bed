#pragma once

#include <QList>
#include <QMutex>

#include <memory>

namespace rip {

class EditJobStructure;

// The jobs of the job editor, in the order they were added. The editor's update thread walks
// the jobs while the GUI thread redisplays the tabs, so every query answers a fresh copy;
// changing a copy does not change the lister.
class EditJobLister final
{
public:
    using Job = std::shared_ptr<EditJobStructure>;
    using Jobs = QList<Job>;

    // At the end; a null record is ignored.
    void addJob(const Job& job);
    void removeJob(const Job& job);

    // The jobs not marked to leave their group, in drawing order: ascending z-order of their
    // position records, jobs of equal z-order in the order they were added.
    Jobs getJobs() const;
    // Every job, marked or not, in the order added.
    Jobs getAllJobs() const;
    // The jobs marked to leave their group, in the order added.
    Jobs getClearGroupJobs() const;

private:
    mutable QMutex i_lock;
    Jobs i_strctEditJob_l;
};

} // namespace rip
