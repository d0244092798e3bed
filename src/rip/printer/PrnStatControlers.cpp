/*
 * Builds the status controllers of the registered printers on the first getInstance, then serves
 * them by printer number and passes calls on to all of them. _makeControler is the one source of
 * controllers, both for that first pass and for a later getControler. The registry pointer is
 * guarded by c_lock and the factory by c_lockFactory, while two atomic flags are read without
 * either lock. A disposed registry is parked rather than destroyed.
 */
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

#include <vector>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<PrnStatControlers> c_snglThis;
// Atomic so that isExistInstance answers at once instead of waiting on c_lock during the initial
// readings; on the first pass it still says false until they are done.
std::atomic<bool> c_bExist{false};
// Registries given up by disposeInstance: their controllers stay usable by the pages, panels
// and requests that still hold them, to the end of the process.
std::vector<std::unique_ptr<PrnStatControlers>>& retired()
{
    // Held by a pointer that is never deleted, so static destruction at exit does not reach the
    // controllers.
    static auto* kept = new std::vector<std::unique_ptr<PrnStatControlers>>();
    return *kept;
}
// Separate from c_lock because _makeControler runs while getInstance holds c_lock, and a plain
// QMutex locked twice by one thread deadlocks.
QMutex c_lockFactory;
PrnStatControlers::Factory c_factory;

} // namespace

std::atomic<bool> PrnStatControlers::c_bStatusGetting{false};

// exchange returns the previous value: the first reading gets false and becomes the owner, while a
// second one gets true and its destructor leaves the flag set.
PrnStatControlers::StatusReading::StatusReading() : i_bOwner(!c_bStatusGetting.exchange(true)) {}

PrnStatControlers::StatusReading::~StatusReading()
{
    if (i_bOwner)
        c_bStatusGetting.store(false);
}

PrnStatControlers& PrnStatControlers::getInstance()
{
    PrnStatControlers* registry = nullptr;
    {
        QMutexLocker lock(&c_lock);
        if (c_snglThis)
            return *c_snglThis;
        // Filled as a local first: if initPort throws, nothing is installed and the next call
        // starts over. init and initPort run under c_lock here, so they must not call getInstance
        // on this thread.
        std::unique_ptr<PrnStatControlers> made(new PrnStatControlers());
        // The initial readings run here, while other callers wait for the registry.
        if (AbModelControler* models = Controlers::getModelControler()) {
            for (int printerNo : models->getPrinterNoIterator()) {
                std::shared_ptr<AbPrnStatControler> controler = _makeControler(printerNo);
                if (!controler)
                    continue;
                controler->initPort();
                made->i_ctlrStat_m.put(printerNo, controler);
            }
        }
        c_snglThis = std::move(made);
        c_bExist = true;
        registry = c_snglThis.get();
    }
    // Outside the lock, so that showing messages does not hold up other callers of getInstance.
    for (const std::shared_ptr<AbPrnStatControler>& controler : registry->i_ctlrStat_m.values())
        controler->showInitMessages();
    return *registry;
}

void PrnStatControlers::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_bExist = false;
    if (c_snglThis)
        retired().push_back(std::move(c_snglThis));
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
    AbPrnStatControler* controler = i_ctlrStat_m.get(printerNo, &_makeControler);
    if (controler)
        controler->showInitMessages();
    return controler;
}

bool PrnStatControlers::isExistControler(int printerNo)
{
    return i_ctlrStat_m.contains(printerNo);
}

void PrnStatControlers::disposeControler(int printerNo)
{
    i_ctlrStat_m.dispose(printerNo);
}

void PrnStatControlers::enableStatusView(bool enable)
{
    try {
        for (const std::shared_ptr<AbPrnStatControler>& controler : i_ctlrStat_m.values())
            controler->enableStatusView(enable);
    } catch (...) {
        // The walk ends quietly.
    }
}

bool PrnStatControlers::refreshStatus(QWidget* component)
{
    bool all = true;
    // The callback only notes a failure and the walk goes on: if the second of three fails, the
    // third is still refreshed and the result is false. With no controllers the result is true.
    i_ctlrStat_m.forEachLocked([&](AbPrnStatControler& controler) {
        if (!controler.refreshStatus(component))
            all = false;
    });
    return all;
}

void PrnStatControlers::stopPeriodicalUpdate()
{
    try {
        for (const std::shared_ptr<AbPrnStatControler>& controler : i_ctlrStat_m.values())
            controler->stopPeriodicalUpdate();
    } catch (...) {
        // The walk ends quietly.
    }
}

} // namespace rip
