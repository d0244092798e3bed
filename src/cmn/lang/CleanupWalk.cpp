#include "cmn/lang/CleanupWalk.h"

#include <algorithm>
#include <vector>

namespace cmn {

namespace {

// The objects being walked on this thread, innermost last: an object met again on its own
// path is not walked a second time, so a cycle cannot recurse without end.
thread_local std::vector<const IfCleanupFields*> t_path;

struct PathEntry {
    explicit PathEntry(const IfCleanupFields* obj) { t_path.push_back(obj); }
    ~PathEntry() { t_path.pop_back(); }
    PathEntry(const PathEntry&) = delete;
    PathEntry& operator=(const PathEntry&) = delete;
};

} // namespace

void CleanupWalk::walkObject(IfCleanupFields* obj)
{
    if (obj == nullptr || std::find(t_path.begin(), t_path.end(), obj) != t_path.end())
        return;
    PathEntry entry(obj);
    CleanupWalk walk;
    obj->cleanupFields(walk);
}

} // namespace cmn
