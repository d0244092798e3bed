#include "rip/stat/DiskStatControler.h"

#include "rip/dll/NativeFileIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/IfDiskStatListener.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStorageInfo>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<DiskStatControler> c_snglThis;
QMutex c_lockSource;
DiskStatControler::FigureSource c_source;

// The folder itself or, while it does not exist yet, its nearest existing parent.
QString existingFolder(const QString& path)
{
    QFileInfo info(path);
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return info.absoluteFilePath();
}
} // namespace

void DiskStatControler::setFigureSource(FigureSource source)
{
    QMutexLocker guard(&c_lockSource);
    c_source = std::move(source);
}

DiskStatControler& DiskStatControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new DiskStatControler());
    return *c_snglThis;
}

bool DiskStatControler::isExistInstance()
{
    QMutexLocker guard(&c_lock);
    return c_snglThis != nullptr;
}

void DiskStatControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

DiskStatControler::DiskStatControler()
{
    QMutexLocker guard(&i_lock);
    _takeDrive(_jobRoot());
    _measureNow();
}

bool DiskStatControler::_measure(const QString& folder, Figures& figures)
{
    FigureSource source;
    {
        QMutexLocker guard(&c_lockSource);
        source = c_source;
    }
    if (source)
        return source(folder, figures);
    if (folder.isEmpty())
        return false;
    const QString existing = existingFolder(folder);
    const QStorageInfo drive(existing);
    figures.mountPoint = drive.rootPath();
    NativeFileIo& io = NativeFileIo::getInstance();
    figures.total = io.getDiskSpace(existing);
    figures.free = io.getDiskFreeSpace(existing);
    if (figures.total <= 0 && drive.isValid()) {
        // The file binding is not up (before start-up set it up, or in a helper program): the
        // file system answers itself.
        figures.total = drive.bytesTotal();
        figures.free = drive.bytesAvailable();
    }
    return figures.total > 0;
}

QString DiskStatControler::_jobRoot()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr)
        return QString();
    // Before a job root is chosen, the jobs would go to the installation's drive.
    const QString root = env->getJobRootDirectory();
    return root.isEmpty() ? env->getRootDir() : root;
}

void DiskStatControler::_takeDrive(const QString& root)
{
    i_sRoot = root;
    Figures figures;
    if (!_measure(root, figures))
        figures = Figures();
    i_statCur = DiskStat(figures.mountPoint, figures.total);
    i_statPrev = DiskStat();
    i_dtLastRefresh.invalidate();
}

DiskStat DiskStatControler::getStatus() const
{
    QMutexLocker guard(&i_lock);
    return i_statCur;
}

void DiskStatControler::refreshStatus()
{
    try {
        QMutexLocker guard(&i_lock);
        if (i_dtLastRefresh.isValid() && !i_dtLastRefresh.hasExpired(MIN_REFRESH_INTVL_MSEC)
            && _jobRoot() == i_sRoot)
            return;
        _measureNow();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void DiskStatControler::_refreshStatus()
{
    try {
        QMutexLocker guard(&i_lock);
        _measureNow();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void DiskStatControler::_measureNow()
{
    const QString root = _jobRoot();
    if (root != i_sRoot)
        _takeDrive(root);
    i_statPrev = i_statCur.clone();
    Figures figures;
    const bool measured = _measure(root, figures);
    i_statCur.setFree(measured ? figures.free : -1);
    i_dtLastRefresh.start();
    if (i_statCur.isCapacityStatusChanged(&i_statPrev))
        _fire();
}

bool DiskStatControler::isNoMoreWorkSpace()
{
    refreshStatus();
    const XmlEnv* env = XmlEnv::getInstance();
    const qint64 keep = env ? env->queryDiskKeepByte() : 0;
    QMutexLocker guard(&i_lock);
    return i_statCur.getFree() >= 0 && i_statCur.getFree() < keep;
}

qint64 DiskStatControler::getFreeBytes() const
{
    QMutexLocker guard(&i_lock);
    return qMax<qint64>(0, i_statCur.getFree());
}

qint64 DiskStatControler::getTotalBytes() const
{
    QMutexLocker guard(&i_lock);
    return i_statCur.getTotal();
}

void DiskStatControler::addDiskStatListener(IfDiskStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnr_l.add(listener);
}

void DiskStatControler::removeDiskStatListener(IfDiskStatListener* listener)
{
    QMutexLocker guard(&i_lock);
    i_lsnr_l.remove(listener);
}

void DiskStatControler::fireCapacityStatusChanged()
{
    QMutexLocker guard(&i_lock);
    _fire();
}

void DiskStatControler::_fire()
{
    const DiskStatEvent event(i_statCur);
    i_lsnr_l.fire([&event](IfDiskStatListener* l) { l->capacityStatusChanged(event); });
}

bool DiskStatControler::checkWorkSpace()
{
    if (!isNoMoreWorkSpace())
        return true;
    const XmlEnv* env = XmlEnv::getInstance();
    MsgLocalizer& loc = MsgLocalizer::getInstance();
    const QString text = MsgIssue::connect(
        loc.getFormatString(QString::fromLatin1(MSG_NO_MORE_DISKSPACE),
                            QVariantList{getStatus().getDrive(), env ? env->queryDiskKeepGb() : 0}),
        loc.getString(QString::fromLatin1(MSG_EXPAND_DISKSPACE)));
    // Workers ask too: the main window hands the line to the GUI thread.
    MainWindow::getIfMainWindow().showWarning(text);
    return false;
}

} // namespace rip
