#include "rip/job/JobControler.h"

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<JobControler> c_snglThis;
} // namespace

JobControler& JobControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new JobControler());
    return *c_snglThis;
}

void JobControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

qint32 JobControler::getExecutingJobCount() const
{
    QMutexLocker guard(&i_lock);
    return i_nExecuting;
}

void JobControler::_addExecuting()
{
    QMutexLocker guard(&i_lock);
    ++i_nExecuting;
}

void JobControler::_removeExecuting()
{
    QMutexLocker guard(&i_lock);
    if (i_nExecuting > 0)
        --i_nExecuting;
}

} // namespace rip
