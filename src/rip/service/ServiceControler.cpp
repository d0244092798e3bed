#include "rip/service/ServiceControler.h"

#include "rip/properties/AbPropService.h"
#include "rip/service/ServiceAdapter.h"

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<ServiceControler> c_snglThis;

QString keyOf(AbPropService& settings)
{
    return settings.getDesc().toLower();
}
} // namespace

ServiceControler& ServiceControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ServiceControler());
    return *c_snglThis;
}

void ServiceControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void ServiceControler::add(AbPropService& settings)
{
    const QString key = keyOf(settings);
    {
        QMutexLocker guard(&i_lock);
        if (i_adpSvc_m.contains(key))
            return;
    }
    // The adapter asks the service control when it is made; no lock is held meanwhile.
    auto adapter = std::make_shared<ServiceAdapter>(settings);
    QMutexLocker guard(&i_lock);
    if (!i_adpSvc_m.contains(key))
        i_adpSvc_m.insert(key, std::move(adapter));
}

void ServiceControler::dispose(AbPropService& settings)
{
    QMutexLocker guard(&i_lock);
    i_adpSvc_m.remove(keyOf(settings));
}

std::shared_ptr<ServiceAdapter> ServiceControler::_adapter(AbPropService& settings) const
{
    QMutexLocker guard(&i_lock);
    return i_adpSvc_m.value(keyOf(settings));
}

QString ServiceControler::getServiceDisplayName(AbPropService& settings) const
{
    const auto a = _adapter(settings);
    return a ? a->getDisplayName() : QString();
}

bool ServiceControler::isExistService(AbPropService& settings) const
{
    const auto a = _adapter(settings);
    return a && a->isExist() && !a->isIgnore();
}

bool ServiceControler::startService(AbPropService& settings)
{
    const auto a = _adapter(settings);
    return a && a->start();
}

bool ServiceControler::stopService(AbPropService& settings)
{
    const auto a = _adapter(settings);
    return a && a->stop();
}

} // namespace rip
