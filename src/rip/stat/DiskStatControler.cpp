#include "rip/stat/DiskStatControler.h"

#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"

#include <QStorageInfo>

#include <memory>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<DiskStatControler> c_snglThis;

} // namespace

DiskStatControler& DiskStatControler::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new DiskStatControler());
    return *c_snglThis;
}

void DiskStatControler::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void DiskStatControler::_refreshStatus()
{
    qint64 free = 0;
    qint64 total = 0;
    if (const XmlEnv* env = XmlEnv::getInstance()) {
        const QStorageInfo drive(env->getJobRootDirectory_());
        if (drive.isValid()) {
            free = drive.bytesAvailable();
            total = drive.bytesTotal();
        }
    }
    QMutexLocker lock(&i_lock);
    i_zFree = free;
    i_zTotal = total;
}

qint64 DiskStatControler::getFreeBytes() const
{
    QMutexLocker lock(&i_lock);
    return i_zFree;
}

qint64 DiskStatControler::getTotalBytes() const
{
    QMutexLocker lock(&i_lock);
    return i_zTotal;
}

bool DiskStatControler::isNoMoreWorkSpace()
{
    _refreshStatus();
    const XmlEnv* env = XmlEnv::getInstance();
    const qint64 keep = env ? env->queryDiskKeepByte() : 0;
    QMutexLocker lock(&i_lock);
    return i_zTotal > 0 && i_zFree < keep;
}

bool DiskStatControler::checkWorkSpace()
{
    if (!isNoMoreWorkSpace())
        return true;
    const XmlEnv* env = XmlEnv::getInstance();
    MsgLocalizer& loc = MsgLocalizer::getInstance();
    const QString text = MsgIssue::connect(
        loc.getFormatString(QString::fromLatin1(KEY_NO_MORE_DISKSPACE), QVariant(env ? env->getJobDrive() : QString()),
                            QVariant(env ? env->queryDiskKeepGb() : 0)),
        loc.getString(QString::fromLatin1(KEY_EXPAND_DISKSPACE)));
    MainWindow::getIfMainWindow().showWarning(text);
    return false;
}

} // namespace rip
