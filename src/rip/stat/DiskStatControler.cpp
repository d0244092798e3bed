#include "rip/stat/DiskStatControler.h"

#include "rip/dll/NativeFileIo.h"
#include "rip/properties/XmlEnv.h"

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<DiskStatControler> c_snglThis;
} // namespace

DiskStatControler& DiskStatControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new DiskStatControler());
    return *c_snglThis;
}

void DiskStatControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void DiskStatControler::refreshStatus()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        QMutexLocker guard(&i_lock);
        if (i_dtLastRefresh.isValid() && i_dtLastRefresh.msecsTo(now) >= 0
            && i_dtLastRefresh.msecsTo(now) < MIN_REFRESH_INTVL_MSEC)
            return;
    }
    const XmlEnv* env = XmlEnv::getInstance();
    const QString root = env ? env->getJobRootDirectory_() : QString();
    const qint64 free = root.isEmpty() ? -1 : NativeFileIo::getInstance().getDiskFreeSpace(root);
    QMutexLocker guard(&i_lock);
    i_vlFree = free;
    i_dtLastRefresh = now;
}

bool DiskStatControler::isNoMoreWorkSpace()
{
    refreshStatus();
    const XmlEnv* env = XmlEnv::getInstance();
    const qint64 keep = env ? env->queryDiskKeepByte() : 0;
    QMutexLocker guard(&i_lock);
    return i_vlFree >= 0 && i_vlFree < keep;
}

qint64 DiskStatControler::getFreeSpace() const
{
    QMutexLocker guard(&i_lock);
    return i_vlFree;
}

} // namespace rip
