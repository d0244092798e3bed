#include "rip/hot/AbHotControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dll/AbPsDriver.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/HotFolderObserver.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/notification/MsgIssue.h"
#include "rip/pcmaclan/PcMaclanControler.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropSvcPrintSpooler.h"
#include "rip/properties/XmlEnv.h"
#include "rip/service/ServiceControler.h"
#include "rip/stat/AppStat.h"

#include <QDir>
#include <QFileInfo>

#include <set>
#include <thread>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

cmn::AbExceptionHandler& handler()
{
    return SimpleExceptionHandler::getInstance();
}

bool handled()
{
    return handler().handleCurrentException();
}

// Whether the path exists; none when the check itself failed.
std::optional<bool> exists(const QString& path)
{
    cmn::BOOLEAN holder;
    if (!FileOperation::isExist(path, holder, handler()))
        return std::nullopt;
    return holder.booleanValue();
}

// The display name of the print spooler service for messages.
QString spoolerName()
{
    PropSvcPrintSpooler& svc = PropSvcPrintSpooler::getInstance();
    const QString display = ServiceControler::getInstance().getServiceDisplayName(svc);
    return display.isEmpty() ? svc.getName() : display;
}

void logInfo(const QString& text)
{
    if (const auto log = AppLogger::getLogger())
        log->log(cmn::Level::INFO, text);
}

} // namespace

// ------------------------------------------------------------------ construction

AbHotControler::AbHotControler()
{
    const XmlEnv* env = XmlEnv::getInstance();
    const QString envDir = env ? env->queryEnvDir() : QString();
    const QString prefix = L(FILE_PREFIX);
    const QString ext = L(".") + L(FILE_EXTENSION);
    const QString bakExt = ext + L(".") + L(BACK_EXTENSION);
    // A settings file, or only its backup copy (the load restores it).
    std::set<QString> names;
    for (const QString& n : QDir(envDir).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!n.startsWith(prefix))
            continue;
        if (n.endsWith(ext))
            names.insert(n);
        else if (n.endsWith(bakExt))
            names.insert(n.left(n.lastIndexOf(u'.')));
    }
    for (const QString& n : names) {
        QString number = n.mid(prefix.size(), n.size() - prefix.size() - ext.size());
        if (number.startsWith(u'_'))
            number.remove(0, 1);
        bool ok = false;
        const qint32 hotNo = number.toInt(&ok);
        // Only a name that the number gives back: "HotFolder_3.properties" is nobody's file.
        if (!ok || hotNo == 0 || PropHotFolder::getFileName(hotNo) != n)
            continue;
        try {
            i_propHot_m.insert(hotNo, std::make_shared<PropHotFolder>(hotNo));
        } catch (...) {
            handled();
        }
    }
    i_procDrv = ClassUtil::getPsDriverInstance();
}

AbHotControler::~AbHotControler()
{
    QList<std::shared_ptr<HotFolderObserver>> watchers;
    {
        QMutexLocker guard(&i_lockObsvr);
        watchers = i_obsvrHot_m.values();
        i_obsvrHot_m.clear();
    }
    for (const auto& w : std::as_const(watchers))
        w->setStop();
    for (const auto& w : std::as_const(watchers))
        w->waitStop();
}

// ------------------------------------------------------------------ helpers

QString AbHotControler::_msg(const char* key)
{
    return MsgLocalizer::getInstance().getString(L(key));
}

QString AbHotControler::_msg(const char* key, const QString& a)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), a);
}

QString AbHotControler::_msg(const char* key, const QString& a, const QString& b)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), a, b);
}

void AbHotControler::_quietInfo(const QString& text) const
{
    MsgIssue::quietInfo(_getMessageComponent(), text);
}

void AbHotControler::_warning(const QString& text) const
{
    MsgIssue::warning(_getMessageComponent(), text);
}

bool AbHotControler::_askRetry(const QString& text)
{
    return MsgIssue::warningYesNo(MsgIssue::concat(text, _msg(ASK_RETRY))) != 1;
}

PcMaclanControler* AbHotControler::_maclan()
{
    PcMaclanControler& m = PcMaclanControler::getInstance();
    return m.isInstalled() ? &m : nullptr;
}

bool AbHotControler::_isMaclanFolder(PropHotFolder& settings)
{
    return _maclan() != nullptr && MethodLiteral::isEditable(settings.getInteger(L(PropHotFolder::METHOD)));
}

bool AbHotControler::_makeFolder(const QString& path)
{
    const std::optional<bool> there = exists(path);
    if (!there)
        return false;
    if (*there)
        return true;
    _quietInfo(_msg(MSG_CREATE, path));
    if (!FileOperation::makeDirsRetry(path, handler())) {
        _warning(_msg(ERR_CREATE, path));
        return false;
    }
    return true;
}

bool AbHotControler::_shareFolder(const QString& folder, const QString& shareName, const QString& comment)
{
    NativeFileIo& io = NativeFileIo::getInstance();
    cmn::BOOLEAN shared;
    if (io.isSharing(XmlEnv::getInstance(), shareName, shared) != NativeFileIo::NATIVE_SUCCESS)
        return false;
    if (shared.booleanValue())
        return true;
    _quietInfo(_msg(MSG_SHARE, folder));
    if (io.addShareFolder(XmlEnv::getInstance(), folder, shareName, comment) != NativeFileIo::NATIVE_SUCCESS) {
        _warning(_msg(ERR_SHARE, folder));
        return false;
    }
    return true;
}

bool AbHotControler::_unshareFolder(const QString& folder, const QString& shareName)
{
    NativeFileIo& io = NativeFileIo::getInstance();
    cmn::BOOLEAN shared;
    if (io.isSharing(XmlEnv::getInstance(), shareName, shared) != NativeFileIo::NATIVE_SUCCESS)
        return false;
    if (!shared.booleanValue())
        return true;
    _quietInfo(_msg(MSG_DISSHARE, folder));
    if (io.removeShareFolder(XmlEnv::getInstance(), shareName) != NativeFileIo::NATIVE_SUCCESS) {
        _warning(_msg(ERR_DISSHARE, folder));
        return false;
    }
    return true;
}

std::shared_ptr<HotFolderObserver> AbHotControler::_takeWatcher(qint32 hotNo)
{
    std::shared_ptr<HotFolderObserver> w;
    {
        QMutexLocker guard(&i_lockObsvr);
        w = i_obsvrHot_m.take(hotNo);
    }
    if (w) {
        w->setStop();
        w->waitStop();
    }
    return w;
}

bool AbHotControler::_onFolder(qint32 hotNo, const std::function<bool(PropHotFolder&)>& step)
{
    try {
        const auto p = getProperty(hotNo);
        return p && step(*p);
    } catch (...) {
        return handled();
    }
}

// ------------------------------------------------------------------ look-ups

std::shared_ptr<PropHotFolder> AbHotControler::getProperty(qint32 hotNo)
{
    QMutexLocker guard(&i_lockProp);
    return i_propHot_m.value(hotNo);
}

bool AbHotControler::_isExistPort(qint32 hotNo) const
{
    QMutexLocker guard(&i_lockProp);
    return i_propHot_m.contains(hotNo);
}

bool AbHotControler::isExistPort(qint32 hotNo)
{
    return _isExistPort(hotNo);
}

QList<qint32> AbHotControler::getHotNumbers() const
{
    QMutexLocker guard(&i_lockProp);
    return i_propHot_m.keys();
}

std::shared_ptr<HotFolderObserver> AbHotControler::getObserver(qint32 hotNo) const
{
    QMutexLocker guard(&i_lockObsvr);
    return i_obsvrHot_m.value(hotNo);
}

QString AbHotControler::getCondition(qint32 hotNo) const
{
    std::shared_ptr<PropHotFolder> p;
    {
        QMutexLocker guard(&i_lockProp);
        p = i_propHot_m.value(hotNo);
    }
    return p ? p->getString(L(PropHotFolder::CONDITION)) : QString();
}

qint32 AbHotControler::getMethod(qint32 hotNo) const
{
    std::shared_ptr<PropHotFolder> p;
    {
        QMutexLocker guard(&i_lockProp);
        p = i_propHot_m.value(hotNo);
    }
    return p ? p->getInteger(L(PropHotFolder::METHOD)) : 0;
}

std::optional<qint32> AbHotControler::getNewPort()
{
    QMutexLocker guard(&i_lockProp);
    for (qint32 n = MIN_PORT; n <= MAX_PORT; ++n) {
        if (!i_propHot_m.contains(n))
            return n;
    }
    return std::nullopt;
}

std::optional<qint32> AbHotControler::getNewVxlPort()
{
    const qint32 max = AppStat::getInstance().getMaxPrinter();
    QMutexLocker guard(&i_lockProp);
    for (qint32 n = PropHotFolder::PORT_VXL; n >= -max; --n) {
        if (!i_propHot_m.contains(n))
            return n;
    }
    return std::nullopt;
}

bool AbHotControler::setCondition(qint32 hotNo, const QString& condition)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        p.set(L(PropHotFolder::CONDITION), condition);
        return p.saveProperty();
    });
}

bool AbHotControler::setMethod(qint32 hotNo, qint32 method)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        p.set(L(PropHotFolder::METHOD), method);
        return p.saveProperty();
    });
}

// ------------------------------------------------------------------ message component

QWidget* AbHotControler::_getMessageComponent() const
{
    if (i_procDrv)
        return i_procDrv->getMessageComponent();
    QMutexLocker guard(&i_lock);
    return i_cmpMsg;
}

QWidget* AbHotControler::getMessageComponent()
{
    return _getMessageComponent();
}

void AbHotControler::setMessageComponent(QWidget* component)
{
    {
        QMutexLocker guard(&i_lock);
        i_cmpMsg = component;
    }
    if (i_procDrv)
        i_procDrv->setMessageComponent(component);
    PcMaclanControler::getInstance().setMessageComponent(component);
}

// ------------------------------------------------------------------ folders

bool AbHotControler::addFolder(qint32 printerNo, qint32 hotNo, qint32 method, const QString& condition,
                               const QString& comment)
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No environment document."));
        auto p = std::make_shared<PropHotFolder>(hotNo);
        const QString dir = env->queryHotRootDir_() + condition;
        // The folder lies directly under the hot-folder root.
        if (!FileOperation::isPlainName(condition)) {
            _warning(_msg(ERR_CREATE, dir));
            return false;
        }
        p->set(L(PropHotFolder::HOT_DIR), dir);
        if (!_makeFolder(dir))
            return false;
        p->set(L(PropHotFolder::PRINTER_NO), printerNo);
        p->set(L(PropHotFolder::CONDITION), condition);
        p->set(L(PropHotFolder::COMMENT), comment);
        p->set(L(PropHotFolder::METHOD), method);
        if (!p->saveProperty())
            return false;
        {
            QMutexLocker guard(&i_lockProp);
            i_propHot_m.insert(hotNo, p);
        }
        if (isMonitoring())
            return _startFolder(hotNo);
        return true;
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::addShareFolder(qint32 hotNo, const QString& shareName)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        const QString dir = p.queryHotFolderName();
        if (!_shareFolder(dir, shareName, p.queryComment()))
            return false;
        p.set(L(PropHotFolder::HOT_SHARE), shareName);
        // The share name is kept at once: a queue binding that follows may fail.
        if (!p.saveProperty())
            return false;
        if (_isMaclanFolder(p) && !_maclan()->addShareFolder(p))
            return false;
        return true;
    });
}

bool AbHotControler::_repareFolder(qint32 hotNo)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        const QString dir = p.queryHotFolderName();
        if (!_makeFolder(dir))
            return false;
        bool result = true;
        // A folder without a share name (the printer-data folders) has no share to repair.
        const QString share = p.queryHotShareName();
        if (!share.isEmpty() && !_shareFolder(dir, share, p.queryComment()))
            result = false;
        if (_isMaclanFolder(p) && !_maclan()->addShareFolder(p))
            result = false;
        return result;
    });
}

bool AbHotControler::removeFiles(qint32 hotNo)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        const QString dir = p.queryHotFolderName();
        const std::optional<bool> there = exists(dir);
        if (!there)
            return false;
        const bool watched = isMonitoring() && _takeWatcher(hotNo) != nullptr;
        if (*there && !FileOperation::removeFiles(dir, handler())) {
            _warning(_msg(ERR_REMOVE_IN, dir));
            // The folder is still bound: it goes on being watched.
            if (watched)
                _startFolder(hotNo);
            return false;
        }
        return true;
    });
}

bool AbHotControler::removeFolder(qint32 hotNo)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        const QString settingsPath = p.getPath();
        const QString dir = p.queryHotFolderName();
        const std::optional<bool> there = exists(dir);
        if (!there)
            return false;
        if (isMonitoring())
            _takeWatcher(hotNo);
        if (*there) {
            _quietInfo(_msg(MSG_REMOVE, dir));
            if (!FileOperation::removePathsGcRetry(dir, handler())) {
                _warning(_msg(ERR_REMOVE, dir));
                return false;
            }
        }
        {
            QMutexLocker guard(&i_lockProp);
            i_propHot_m.remove(hotNo);
        }
        p.removeBackup();
        const std::optional<bool> settingsThere = exists(settingsPath);
        if (settingsThere && !*settingsThere)
            return true;
        return FileOperation::removePathsGcRetry(settingsPath, handler());
    });
}

bool AbHotControler::removeShareFolder(qint32 hotNo)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        bool result = _unshareFolder(p.queryHotFolderName(), p.queryHotShareName());
        if (_isMaclanFolder(p) && !_maclan()->removeShareFolder(p))
            result = false;
        return result;
    });
}

bool AbHotControler::renameFolder(qint32 hotNo, const QString& newName)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            return false;
        const QString oldDir = p.queryHotFolderName();
        const QString oldName = oldDir.section(u'/', -1);
        const QString newDir = env->queryHotRootDir_() + newName;
        const QString share = p.queryHotShareName();
        const QString comment = p.queryComment();
        const bool watched = isMonitoring() && _takeWatcher(hotNo) != nullptr;
        bool unshared = false;
        bool macUnshared = false;
        // Until the folder has moved, a failure puts back what was undone.
        const auto restore = [&]() {
            if (unshared)
                _shareFolder(oldDir, share, comment);
            if (macUnshared)
                _maclan()->addShareFolder(p);
            if (watched)
                _startFolder(hotNo);
            return false;
        };
        if (!FileOperation::isPlainName(newName)) {
            _warning(_msg(ERR_RENAME, oldName, newName));
            return restore();
        }
        const std::optional<bool> taken = exists(newDir);
        if (!taken)
            return restore();
        if (*taken) {
            MsgIssue::info(_getMessageComponent(), _msg(MSG_EXIST, newDir));
            return restore();
        }
        if (!share.isEmpty()) {
            cmn::BOOLEAN shared;
            if (NativeFileIo::getInstance().isSharing(env, share, shared) != NativeFileIo::NATIVE_SUCCESS)
                return restore();
            if (shared.booleanValue()) {
                if (!_unshareFolder(oldDir, share))
                    return restore();
                unshared = true;
            }
        }
        if (_isMaclanFolder(p)) {
            if (!_maclan()->removeShareFolder(p))
                return restore();
            macUnshared = true;
        }
        if (!FileOperation::renameRetry(env->queryHotRootDir(), oldName, newName, handler())) {
            _warning(_msg(ERR_RENAME, oldName, newName));
            return restore();
        }
        // The folder has moved: its settings follow it whatever comes next, and so does the watch.
        p.set(L(PropHotFolder::HOT_DIR), newDir);
        const auto moved = [&](bool ok) {
            const bool saved = p.saveProperty();
            if (watched || (ok && isMonitoring()))
                _startFolder(hotNo);
            return ok && saved;
        };
        if (!share.isEmpty() && !_shareFolder(newDir, share, comment))
            return moved(false);
        if (_isMaclanFolder(p) && !_maclan()->addShareFolder(p))
            return moved(false);
        if (hotNo >= 0) {
            while (!i_procDrv || i_procDrv->changeHotFolder(env, p) != AbPsDriver::NATIVE_SUCCESS) {
                if (!_askRetry(_msg(ASK_CHANGE, p.queryPortName())))
                    return moved(false);
            }
        }
        return moved(true);
    });
}

bool AbHotControler::renamePrinter(qint32 hotNo, const QString& comment, const QString& printerName,
                                   const QString& sharedPrinter)
{
    return _onFolder(hotNo, [&](PropHotFolder& p) {
        const XmlEnv* env = XmlEnv::getInstance();
        const QString oldComment = p.queryComment();
        const QString oldShared = p.querySharedPrinterName();
        p.backupPrinterName();
        const QString last = p.queryLastPrinterName();
        p.set(L(PropHotFolder::COMMENT), comment);
        p.set(L(PropHotFolder::PRINTER_NAME), printerName);
        p.set(L(PropHotFolder::SHARED_PRINTER), sharedPrinter);
        while (!i_procDrv || i_procDrv->changePrinterName(env, p) != AbPsDriver::NATIVE_SUCCESS) {
            if (!_askRetry(_msg(ASK_RENAME, last, printerName))) {
                // The queue keeps its name, and so do the settings.
                p.set(L(PropHotFolder::COMMENT), oldComment);
                p.set(L(PropHotFolder::PRINTER_NAME), last);
                p.set(L(PropHotFolder::SHARED_PRINTER), oldShared);
                return false;
            }
        }
        _removeDriverKey(last);
        return p.saveProperty();
    });
}

void AbHotControler::_removeDriverKey(const QString& printerName) const
{
    RegistryAccess* reg = RegistryAccess::getInstance();
    if (!reg || printerName.isEmpty())
        return;
    const QString key = cmn::MessageFormat::format(L(PTN_DRIVER_KEY), L(RegistryLiteral::RKEY_PRINTER_), printerName);
    const int hive = RegistryLiteral::HKEY_LOCAL_MACHINE;
    if (reg->isExistKey(hive, key) && reg->delKey(hive, key) != RegistryAccess::NATIVE_SUCCESS)
        _warning(_msg(ERR_REG_REMOVE, key));
}

// ------------------------------------------------------------------ printer queues

bool AbHotControler::addPrinter(qint32 hotNo)
{
    if (!_addPrinter(hotNo))
        return false;
    // The end of a folder's binding: the names given to it live on in its settings file also
    // when the queue was there already.
    return _onFolder(hotNo, [](PropHotFolder& p) { return p.saveProperty(); });
}

bool AbHotControler::removePrinter(qint32 hotNo)
{
    return _removePrinter(hotNo);
}

bool AbHotControler::_addMaclanSpooler(PropHotFolder& settings)
{
    try {
        if (!_isMaclanFolder(settings))
            return true;
        return _maclan()->addSpooler(settings);
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::_removeMaclanSpooler(PropHotFolder& settings)
{
    try {
        if (!_isMaclanFolder(settings))
            return true;
        return _maclan()->removeSpooler(settings);
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::addAllPrinter()
{
    bool result = true;
    for (const qint32 hotNo : getHotNumbers()) {
        try {
            const auto p = getProperty(hotNo);
            if (!p) {
                result = false;
                continue;
            }
            if (!_repareFolder(hotNo))
                result = false;
            if (hotNo >= 0) {
                if (!_addPrinter(hotNo))
                    result = false;
                if (!_addMaclanSpooler(*p))
                    result = false;
            }
        } catch (...) {
            if (!handled())
                result = false;
        }
    }
    return result;
}

bool AbHotControler::removeAllPrinter()
{
    return _removeAllPrinter(true);
}

bool AbHotControler::_removeAllPrinter(bool emptyFolders)
{
    bool result = true;
    for (const qint32 hotNo : getHotNumbers()) {
        try {
            const auto p = getProperty(hotNo);
            if (!p) {
                result = false;
                continue;
            }
            const QString dir = p->queryHotFolderName();
            if (exists(dir).value_or(false)) {
                NativeFileIo& io = NativeFileIo::getInstance();
                cmn::BOOLEAN shared;
                if (io.isSharing(XmlEnv::getInstance(), p->queryHotShareName(), shared) != NativeFileIo::NATIVE_SUCCESS) {
                    result = false;
                } else {
                    bool emptied = true;
                    if (emptyFolders) {
                        _takeWatcher(hotNo);
                        if (!FileOperation::removeFiles(dir, handler())) {
                            _warning(_msg(ERR_REMOVE_IN, dir));
                            emptied = false;
                            result = false;
                        }
                    }
                    if (emptied) {
                        if (shared.booleanValue() && !_unshareFolder(dir, p->queryHotShareName()))
                            result = false;
                        if (_isMaclanFolder(*p) && !_maclan()->removeShareFolder(*p))
                            result = false;
                    }
                }
            }
            if (hotNo >= 0) {
                if (!_removeMaclanSpooler(*p))
                    result = false;
                if (!_removePrinter(hotNo))
                    result = false;
            }
        } catch (...) {
            if (!handled())
                result = false;
        }
    }
    return result;
}

bool AbHotControler::updateDriver()
{
    return true;
}

// ------------------------------------------------------------------ watching

bool AbHotControler::isMonitoring() const
{
    QMutexLocker guard(&i_lock);
    return i_bMonitoring;
}

void AbHotControler::setMonitoring(bool monitoring)
{
    QMutexLocker guard(&i_lock);
    i_bMonitoring = monitoring;
}

bool AbHotControler::_startFolder(qint32 hotNo)
{
    try {
        const auto p = getProperty(hotNo);
        std::shared_ptr<HotFolderObserver> w;
        {
            QMutexLocker guard(&i_lockObsvr);
            const auto old = i_obsvrHot_m.value(hotNo);
            // A watch that has ended on its own (its folder went away) is started again.
            if (old && !old->isEnded())
                return true;
            if (!p)
                return false;
            w = std::make_shared<HotFolderObserver>(p->queryPrinterNo(), hotNo);
            i_obsvrHot_m.insert(hotNo, w);
        }
        FileOperation::startFolderWatching(p->queryHotFolderName(), w);
        return true;
    } catch (...) {
        return handled();
    }
}

void AbHotControler::_stopFolder(qint32 hotNo)
{
    try {
        _takeWatcher(hotNo);
    } catch (...) {
        handled();
    }
}

bool AbHotControler::startAllFolder()
{
    QMutexLocker guard(&i_lock);
    if (!i_bMonitoring)
        return true;
    bool result = true;
    for (const qint32 hotNo : getHotNumbers()) {
        if (!_startFolder(hotNo))
            result = false;
    }
    return result;
}

void AbHotControler::stopAllFolder()
{
    QList<std::shared_ptr<HotFolderObserver>> watchers;
    {
        QMutexLocker guard(&i_lock);
        if (!i_bMonitoring)
            return;
        QMutexLocker guardObsvr(&i_lockObsvr);
        watchers = i_obsvrHot_m.values();
        i_obsvrHot_m.clear();
    }
    // Outside the controller's lock: a watcher's pass may need the controller meanwhile.
    // Told all first, the watchers wind down side by side.
    for (const auto& w : std::as_const(watchers))
        w->setStop();
    for (const auto& w : std::as_const(watchers))
        w->waitStop();
}

void AbHotControler::inspectAllFolder()
{
    QList<std::shared_ptr<HotFolderObserver>> watchers;
    {
        QMutexLocker guard(&i_lockObsvr);
        watchers = i_obsvrHot_m.values();
    }
    for (const auto& w : std::as_const(watchers)) {
        std::thread([w] {
            try {
                w->inspectFolder();
            } catch (...) {
                handled();
            }
        }).detach();
    }
}

// ------------------------------------------------------------------ printer-description folder

bool AbHotControler::addSharePpdFolder()
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            return false;
        const QString dir = env->queryPpdDir();
        const QString name = L(XmlEnv::SUB_FOLDER_PPD);
        bool result = true;
        NativeFileIo& io = NativeFileIo::getInstance();
        cmn::BOOLEAN shared;
        if (io.isSharing(env, name, shared) != NativeFileIo::NATIVE_SUCCESS) {
            result = false;
        } else if (!shared.booleanValue()) {
            _quietInfo(_msg(MSG_PPD_SHARE, dir));
            if (io.addShareFolder(env, dir, name, name) != NativeFileIo::NATIVE_SUCCESS) {
                _warning(_msg(ERR_PPD_SHARE, dir));
                result = false;
            }
        }
        if (PcMaclanControler* m = _maclan(); m && !m->addSharePpdFolder())
            result = false;
        return result;
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::removeSharePpdFolder()
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            return false;
        const QString dir = env->queryPpdDir();
        const QString name = L(XmlEnv::SUB_FOLDER_PPD);
        NativeFileIo& io = NativeFileIo::getInstance();
        cmn::BOOLEAN shared;
        if (io.isSharing(env, name, shared) != NativeFileIo::NATIVE_SUCCESS)
            return false;
        if (shared.booleanValue()) {
            _quietInfo(_msg(MSG_PPD_DISSHARE, dir));
            if (io.removeShareFolder(env, name) != NativeFileIo::NATIVE_SUCCESS)
                _warning(_msg(ERR_PPD_DISSHARE, dir));
        }
        if (PcMaclanControler* m = _maclan(); m && !m->removeSharePpdFolder())
            return false;
        return true;
    } catch (...) {
        return handled();
    }
}

// ------------------------------------------------------------------ print spooler service

bool AbHotControler::_serviceStep(bool start)
{
    PropSvcPrintSpooler& svc = PropSvcPrintSpooler::getInstance();
    ServiceControler& ctlr = ServiceControler::getInstance();
    if (start ? ctlr.startService(svc) : ctlr.stopService(svc))
        return true;
    _warning(_msg(start ? ERR_START_SERVICE : ERR_STOP_SERVICE, spoolerName()));
    return false;
}

bool AbHotControler::_startSpooler()
{
    try {
        logInfo(_msg(LOG_START_SERVICE, spoolerName()));
        return _serviceStep(true);
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::_stopSpooler()
{
    try {
        logInfo(_msg(LOG_STOP_SERVICE, spoolerName()));
        return _serviceStep(false);
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::_restartSpooler()
{
    try {
        logInfo(_msg(LOG_RESTART_SERVICE, spoolerName()));
        // A failed stop ends without a start.
        return _serviceStep(false) && _serviceStep(true);
    } catch (...) {
        return handled();
    }
}

bool AbHotControler::startSpooler()
{
    return _startSpooler();
}

bool AbHotControler::stopSpooler()
{
    return _stopSpooler();
}

bool AbHotControler::restartSpooler()
{
    return _restartSpooler();
}

} // namespace rip
