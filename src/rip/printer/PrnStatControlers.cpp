#include "rip/printer/PrnStatControlers.h"

#include "cmn/util/MessageFormat.h"
#include "rip/printer/AbPrnStatControler.h"

#include <QMutexLocker>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<PrnStatControlers> c_snglThis;
std::atomic<bool> c_bExist{false};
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
        c_snglThis.reset(new PrnStatControlers());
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
    QMutexLocker lock(&c_lock);
    c_factory = std::move(factory);
}

QString PrnStatControlers::_key(int printerNo)
{
    return cmn::MessageFormat::format(QString::fromLatin1(KEY_PATTERN), printerNo);
}

AbPrnStatControler* PrnStatControlers::getControler(int printerNo)
{
    QMutexLocker lock(&i_lock);
    const QString key = _key(printerNo);
    if (const auto it = i_ctlrStat_m.constFind(key); it != i_ctlrStat_m.constEnd())
        return it->get();
    Factory factory;
    {
        QMutexLocker f(&c_lock);
        factory = c_factory;
    }
    std::shared_ptr<AbPrnStatControler> made = factory ? factory(printerNo) : nullptr;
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
    i_ctlrStat_m.remove(_key(printerNo));
}

} // namespace rip
