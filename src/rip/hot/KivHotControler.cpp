#include "rip/hot/KivHotControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dll/KivPsDriver.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/XmlEnv.h"

#include <QFileInfo>
#include <QMutex>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<KivHotControler> c_ctrlHot;

QString L(const char* s) { return QString::fromLatin1(s); }

// A file to bring up to date: where it comes from and where it goes.
struct Copy
{
    QString source;
    QString target;
};

bool isThere(const QString& path)
{
    cmn::BOOLEAN there;
    return FileOperation::isExist(path, there, IgnoreExceptionHandler::getInstance()) && there.booleanValue();
}

} // namespace

KivHotControler& KivHotControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_ctrlHot)
        c_ctrlHot = std::make_unique<KivHotControler>();
    return *c_ctrlHot;
}

void KivHotControler::disposeInstance()
{
    std::unique_ptr<KivHotControler> gone;
    {
        QMutexLocker guard(&c_lock);
        gone = std::move(c_ctrlHot);
    }
}

void KivHotControler::registerClass()
{
    ClassUtil::setHotControlerSource([] { return static_cast<AbHotControler*>(&getInstance()); });
}

KivHotControler::KivHotControler()
{
    if (!dynamic_cast<KivPsDriver*>(i_procDrv))
        i_procDrv = &KivPsDriver::getInstance();
    i_sWinDvrDir = _driver().getPrinterDriverDir(XmlEnv::getInstance());
}

KivPsDriver& KivHotControler::_driver() const
{
    return *static_cast<KivPsDriver*>(i_procDrv);
}

void KivHotControler::_untilDone(const std::function<int()>& op, const char* key, const QString& name,
                                 const std::function<void()>& onNo)
{
    while (op() != KivPsDriver::NATIVE_SUCCESS) {
        if (!_askRetry(_msg(key, name))) {
            if (onNo)
                onNo();
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Declined: %1 [%2]").arg(L(key), name));
        }
    }
}

bool KivHotControler::_handled()
{
    const bool ok = SimpleExceptionHandler::getInstance().handleCurrentException();
    // An abandoned port or driver step never leaves the spooler stopped.
    if (!ok)
        _startSpooler();
    return ok;
}

void KivHotControler::_spooler(bool ok)
{
    if (!ok)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Print spooler"));
}

QList<KivHotControler::Layer> KivHotControler::_layers(XmlEnv* env, PropHotFolder& p)
{
    KivPsDriver& d = _driver();
    using Op = int (KivPsDriver::*)(const XmlEnv*, PropHotFolder&);
    const auto call = [&d, env, &p](Op op) { return std::function<int()>([&d, env, &p, op] { return (d.*op)(env, p); }); };
    return {
        Layer{MONITOR_MSG, p.queryPortMonitorName(), call(&KivPsDriver::isMonitorExist),
              [&p] { return p.getMonitorExistence(); }, call(&KivPsDriver::addMonitor), call(&KivPsDriver::removeMonitor),
              Spooler::Untouched},
        Layer{PORT_MSG, p.queryPortName(), call(&KivPsDriver::isPortExist), [&p] { return p.getPortExistence(); },
              call(&KivPsDriver::addPort), call(&KivPsDriver::removePort), Spooler::StoppedAround},
        Layer{DRIVER_MSG, p.queryPrinterName(), call(&KivPsDriver::isDriverExist), [&p] { return p.getDriverExistence(); },
              call(&KivPsDriver::addDriver), call(&KivPsDriver::removeDriver), Spooler::RestartedBeforeRemoval},
        Layer{PRINTER_MSG, p.queryPrinterName(), call(&KivPsDriver::isPrinterExist), [&p] { return p.getPrinterExistence(); },
              call(&KivPsDriver::addPrinter), call(&KivPsDriver::removePrinter), Spooler::Untouched},
    };
}

bool KivHotControler::_isThere(const Layer& layer)
{
    _untilDone(layer.check, layer.msg.access, layer.name);
    return layer.exists();
}

void KivHotControler::_change(const Layer& layer, bool install)
{
    const bool aroundStop = layer.spooler == Spooler::StoppedAround;
    const bool restartFirst = !install && layer.spooler == Spooler::RestartedBeforeRemoval;
    if (aroundStop)
        _spooler(_stopSpooler());
    const char* info = install ? layer.msg.createInfo : layer.msg.removeInfo;
    _untilDone(
        [&] {
            // A driver in use is let go of by restarting the spooler before each attempt.
            if (restartFirst)
                _spooler(_restartSpooler());
            _quietInfo(_msg(info, layer.name));
            return install ? layer.add() : layer.remove();
        },
        install ? layer.msg.createFailed : layer.msg.removeFailed, layer.name,
        [&] {
            if (aroundStop)
                _startSpooler();
        });
    if (aroundStop)
        _spooler(_startSpooler());
}

bool KivHotControler::_addPrinter(qint32 hotNo)
{
    try {
        const auto p = getProperty(hotNo);
        if (!p)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No hot folder %1").arg(hotNo));
        bool created = false;
        // Monitor, port, driver, queue.
        for (const Layer& layer : _layers(XmlEnv::getInstance(), *p)) {
            if (!_isThere(layer)) {
                _change(layer, true);
                created = true;
            }
        }
        const bool mac = _addMaclanSpooler(*p);
        if (created && !p->saveProperty())
            cmn::ExceptionUtil::abnormalReturn(p->getPath());
        return mac;
    } catch (...) {
        return _handled();
    }
}

bool KivHotControler::_removePrinter(qint32 hotNo)
{
    try {
        _stopFolder(hotNo);
        const auto p = getProperty(hotNo);
        if (!p)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No hot folder %1").arg(hotNo));
        const bool mac = _removeMaclanSpooler(*p);
        // Queue, driver, port; the monitor stays for the other queues.
        const QList<Layer> layers = _layers(XmlEnv::getInstance(), *p);
        for (const qsizetype i : {LAYER_PRINTER, LAYER_DRIVER, LAYER_PORT}) {
            if (_isThere(layers[i])) {
                _change(layers[i], false);
                if (i == LAYER_DRIVER)
                    _removeDriverKey(layers[i].name);
            }
        }
        if (!p->saveProperty())
            cmn::ExceptionUtil::abnormalReturn(p->getPath());
        return mac;
    } catch (...) {
        return _handled();
    }
}

bool KivHotControler::removeAllPrinter()
{
    return _removeAll(true);
}

bool KivHotControler::_removeAll(bool emptyFolders)
{
    try {
        const QList<qint32> numbers = getHotNumbers();
        if (numbers.isEmpty())
            return true;
        // What the folders' own removal gives is not used: each failed step has spoken, and the
        // monitor goes all the same.
        _removeAllPrinter(emptyFolders);
        // The monitor's names are the environment's, so any folder's settings carry them.
        const auto p = getProperty(numbers.first());
        if (!p)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No hot folder %1").arg(numbers.first()));
        const Layer monitor = _layers(XmlEnv::getInstance(), *p)[LAYER_MONITOR];
        if (_isThere(monitor))
            _change(monitor, false);
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool KivHotControler::updateDriver()
{
    try {
        XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No environment document."));
        const QString sep = L(AbTextProperty::FILE_SEPARATOR);
        const auto inSystem = [&](const QString& name) {
            return Copy{env->queryDriverDir_() + name, env->getSystem32Directory_() + name};
        };
        const auto inDrivers = [&](const QString& from, const QString& name) {
            return Copy{from + name, cmn::MessageFormat::format(L(PTN_DRIVER_FILE), i_sWinDvrDir, sep, name)};
        };
        // A file the environment names none for takes no part. A named file whose source the
        // installation lacks stays in: when it has to be copied, its copy fails with its message
        // and the update is abandoned.
        const auto shipped = [](QList<Copy> files) {
            files.removeIf([](const Copy& c) { return QFileInfo(c.source).fileName().isEmpty(); });
            return files;
        };
        const QList<Copy> monitors =
            shipped({inSystem(env->getPortMonitorFileName()), inSystem(env->getPortMonitorUiFileName())});
        const QList<Copy> ppds = shipped({inDrivers(env->queryPpdDir_(), env->getPpdFileName())});
        QList<Copy> drivers;
        for (const char* name : DRIVER_FILES)
            drivers << inDrivers(env->queryDriverDir_(), L(name));
        drivers = shipped(drivers);

        const auto allThere = [](const QList<Copy>& files) {
            return std::all_of(files.begin(), files.end(), [](const Copy& c) { return isThere(c.target); });
        };
        bool monitorOld = false;
        for (const Copy& c : monitors)
            monitorOld = monitorOld || FileOperation::shouldUpdate(c.source, c.target);
        const bool monitorThere = allThere(monitors);
        const bool ppdThere = allThere(ppds);
        bool ppdDiffers = false;
        for (const Copy& c : ppds) {
            cmn::BOOLEAN same;
            // A description that cannot be compared is replaced.
            if (isThere(c.target)
                && (!FileOperation::compareFile(c.source, c.target, same, IgnoreExceptionHandler::getInstance())
                    || !same.booleanValue()))
                ppdDiffers = true;
        }
        const bool driverThere = allThere(drivers);
        if (monitorThere && ppdThere && driverThere && !monitorOld && !ppdDiffers)
            return true;

        if (monitorThere && monitorOld)
            _quietInfo(_msg(MSG_UPDATE_MONITOR));
        if (ppdDiffers)
            _quietInfo(_msg(MSG_UPDATE_DRIVER));
        // The queues go before their files are replaced; what is in the folders stays.
        if (!_removeAll(false))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("Printer queues"));
        _spooler(_stopSpooler());
        QList<Copy> copies;
        if (!monitorThere || monitorOld)
            copies << monitors;
        if (!ppdThere || ppdDiffers)
            copies << ppds;
        if (!driverThere)
            copies << drivers;
        for (const Copy& c : std::as_const(copies)) {
            if (!FileOperation::copyFileRetry(c.source, c.target))
                cmn::ExceptionUtil::abnormalReturn(c.target);
        }
        _spooler(_startSpooler());
        return true;
    } catch (...) {
        return _handled();
    }
}

} // namespace rip
