#include "rip/job/JobControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/stat/AppStat.h"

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

bool JobControler::startSpool(qint32 printerNo, const QString& path, qint32 method, const QString& condition,
                             bool forceCopy)
{
    Q_UNUSED(printerNo);
    Q_UNUSED(method);
    Q_UNUSED(condition);
    Q_UNUSED(forceCopy);
    try {
        if (AppStat::getInstance().isFinalizing())
            cmn::ExceptionUtil::normalReturn();
        // The job store and the spool structures are not part of this program yet: the file
        // stays where it is.
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No spool pipeline for [%1].").arg(path));
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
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
