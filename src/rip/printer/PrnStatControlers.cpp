#include "rip/printer/PrnStatControlers.h"

#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/stat/AppStat.h"

#include <QMutex>
#include <QMutexLocker>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<PrnStatControlers> c_snglThis;
std::atomic<bool> c_bExist{false};
QMutex c_lockFactory;
PrnStatControlers::Factory c_factory;

} // namespace

std::atomic<bool> PrnStatControlers::c_bStatusGetting{false};

PrnStatControlers::StatusReading::StatusReading() : i_bOwner(!c_bStatusGetting.exchange(true)) {}

PrnStatControlers::StatusReading::~StatusReading()
{
    if (i_bOwner)
        c_bStatusGetting.store(false);
}

PrnStatControlers& PrnStatControlers::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis) {
        std::unique_ptr<PrnStatControlers> made(new PrnStatControlers());
        // The initial readings run here, while other callers wait for the registry.
        if (AbModelControler* models = Controlers::getModelControler()) {
            for (int printerNo : models->getPrinterNoIterator()) {
                std::shared_ptr<AbPrnStatControler> controler = _makeControler(printerNo);
                if (!controler)
                    continue;
                controler->initPort();
                made->i_ctlrStat_m.insert(_key(printerNo), controler);
            }
        }
        c_snglThis = std::move(made);
        c_bExist = true;
    }
    return *c_snglThis;
}

void PrnStatControlers::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_bExist = false;
    c_snglThis.reset();
}

bool PrnStatControlers::isExistInstance()
{
    return c_bExist.load();
}

bool PrnStatControlers::isStatusGetting()
{
    return c_bStatusGetting.load();
}

void PrnStatControlers::setStatusGetting(bool getting)
{
    c_bStatusGetting.store(getting);
}

void PrnStatControlers::setControlerFactory(Factory factory)
{
    QMutexLocker lock(&c_lockFactory);
    c_factory = std::move(factory);
}

QString PrnStatControlers::getControlerClassName()
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_CONTROLER), AppStat::getInstance().getPackageDesc());
}

QString PrnStatControlers::_key(int printerNo)
{
    return cmn::MessageFormat::format(QString::fromLatin1(KEY_PATTERN), printerNo);
}

std::shared_ptr<AbPrnStatControler> PrnStatControlers::_makeControler(int printerNo)
{
    try {
        Factory factory;
        {
            QMutexLocker lock(&c_lockFactory);
            factory = c_factory;
        }
        std::shared_ptr<AbPrnStatControler> made =
            factory ? factory(printerNo)
                    : ClassUtil::newInstance<AbPrnStatControler, int>(getControlerClassName(), printerNo);
        if (made)
            made->init();
        return made;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

AbPrnStatControler* PrnStatControlers::getControler(int printerNo)
{
    QMutexLocker lock(&i_lock);
    const QString key = _key(printerNo);
    if (const auto it = i_ctlrStat_m.constFind(key); it != i_ctlrStat_m.constEnd())
        return it->get();
    std::shared_ptr<AbPrnStatControler> made = _makeControler(printerNo);
    if (!made)
        return nullptr;
    i_ctlrStat_m.insert(key, made);
    return made.get();
}

bool PrnStatControlers::isExistControler(int printerNo)
{
    QMutexLocker lock(&i_lock);
    return i_ctlrStat_m.contains(_key(printerNo));
}

void PrnStatControlers::disposeControler(int printerNo)
{
    QMutexLocker lock(&i_lock);
    if (std::shared_ptr<AbPrnStatControler> gone = i_ctlrStat_m.take(_key(printerNo)))
        i_ctlrRetired_l.append(std::move(gone));
}

QList<std::shared_ptr<AbPrnStatControler>> PrnStatControlers::_controlers() const
{
    QMutexLocker lock(&i_lock);
    return i_ctlrStat_m.values();
}

void PrnStatControlers::enableStatusView(bool enable)
{
    try {
        for (const std::shared_ptr<AbPrnStatControler>& controler : _controlers())
            controler->enableStatusView(enable);
    } catch (...) {
        // The walk ends quietly.
    }
}

bool PrnStatControlers::refreshStatus(QWidget* component)
{
    QMutexLocker lock(&i_lock);
    bool all = true;
    for (const std::shared_ptr<AbPrnStatControler>& controler : i_ctlrStat_m) {
        if (!controler->refreshStatus(component))
            all = false;
    }
    return all;
}

void PrnStatControlers::stopPeriodicalUpdate()
{
    try {
        for (const std::shared_ptr<AbPrnStatControler>& controler : _controlers())
            controler->stopPeriodicalUpdate();
    } catch (...) {
        // The walk ends quietly.
    }
}

} // namespace rip
