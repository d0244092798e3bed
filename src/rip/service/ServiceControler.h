#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

namespace rip {

class AbPropService;
class ServiceAdapter;

// The registry of the Windows services the workstation starts and stops itself: one adapter
// per service settings object, keyed by the settings' descriptor (letter case ignored).
class ServiceControler final
{
public:
    static ServiceControler& getInstance();
    static void disposeInstance();

    // Registers an adapter for the service unless one of the same descriptor is registered.
    // The settings outlive the registration.
    void add(AbPropService& settings);
    // Removes the service's adapter when present.
    void dispose(AbPropService& settings);

    // The display name; null when the service is not registered (or not installed).
    QString getServiceDisplayName(AbPropService& settings) const;
    // True only when the service is registered, installed and not ignored.
    bool isExistService(AbPropService& settings) const;
    // The adapter's start or stop; false when the service is not registered. Neither looks
    // at the existence or ignore flags.
    bool startService(AbPropService& settings);
    bool stopService(AbPropService& settings);

private:
    ServiceControler() = default;
    std::shared_ptr<ServiceAdapter> _adapter(AbPropService& settings) const;

    mutable QMutex i_lock;
    QMap<QString, std::shared_ptr<ServiceAdapter>> i_adpSvc_m;
};

} // namespace rip
