#pragma once

#include <QString>

namespace rip {

class AbPropService;

// Starts and stops one Windows service through the service-control binding as its settings
// say. Whether the service is installed, its "Ignore" and its display name are read once, when
// the adapter is made.
class ServiceAdapter final {
public:
    // The settings outlive the adapter.
    explicit ServiceAdapter(AbPropService& settings);

    bool isExist() const { return i_bExist; }
    // "Ignore" of an installed service; false for one that is not installed.
    bool isIgnore() const { return i_bIgnore; }
    // The display name; null when the service is not installed.
    QString getDisplayName() const { return i_sDisplay; }

    // A negative "StartRetry" succeeds at once without touching the service; otherwise the
    // binding's start is called until it succeeds or has been called "StartRetry" + 1 times
    // (the settings read again for each attempt). True on success.
    bool start();
    // The same with "StopRetry", "StopTimeout" and the binding's stop.
    bool stop();

private:
    bool _run(bool start);

    AbPropService* i_propSvc;
    QString i_sDisplay;
    bool i_bExist = false;
    bool i_bIgnore = false;
};

} // namespace rip
