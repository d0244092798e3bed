/*
 * Keeps the shared job list behind a mutex. Queries work on a snapshot taken under the lock, so
 * filtering and sorting run without holding it; the job records themselves are shared, not copied.
 */
#include "rip/editor/EditJobLister.h"

#include "rip/editor/EditJobStructure.h"

#include <algorithm>

namespace rip {

void EditJobLister::addJob(const Job& job)
{
    if (!job)
        return;
    QMutexLocker lock(&i_lock);
    i_strctEditJob_l.append(job);
}

void EditJobLister::removeJob(const Job& job)
{
    QMutexLocker lock(&i_lock);
    // Matches by pointer identity, not by content; a job that is not listed changes nothing.
    i_strctEditJob_l.removeAll(job);
}

EditJobLister::Jobs EditJobLister::getJobs() const
{
    struct Drawn {
        qint32 zOrder;
        Job job;
    };
    QList<Drawn> drawn;
    // Each z-order is read once before sorting, so the comparison works on fixed keys even if a
    // position changes meanwhile. Jobs added with z-orders 2, 1, 2 come out as second, first,
    // third.
    for (const Job& job : getAllJobs()) {
        if (!job->isClearGroup())
            drawn.append({job->getPositionJob().queryZOrder(), job});
    }
    // Stable: jobs of equal z-order keep the order they were added in.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.zOrder < b.zOrder; });
    Jobs jobs;
    jobs.reserve(drawn.size());
    for (const Drawn& d : drawn)
        jobs.append(d.job);
    return jobs;
}

EditJobLister::Jobs EditJobLister::getAllJobs() const
{
    QMutexLocker lock(&i_lock);
    return i_strctEditJob_l;
}

EditJobLister::Jobs EditJobLister::getClearGroupJobs() const
{
    Jobs marked;
    for (const Job& job : getAllJobs()) {
        if (job->isClearGroup())
            marked.append(job);
    }
    return marked;
}

} // namespace rip
