#pragma once

#include "rip/properties/AbTextProperty.h"

namespace rip {

// How the workstation starts and stops one Windows service it depends on or that gets in its
// way: the wait interval and time-outs passed to the service control, the number of repeated
// attempts (negative: the service is never started, or stopped) and whether the service is
// treated as not installed ("Ignore").
//
// File: the Env folder, "Svc" + the description + ".properties". Loaded when present, else
// written with the defaults on first use.
class AbPropService : public AbTextProperty {
public:
    static constexpr const char* HEADER = "Service ({0}) setting";
    static constexpr const char* FILE_PREFIX = "Svc";
    static constexpr const char* CLASS_PREFIX = "PropSvc";
    static constexpr const char* MY_FILE_NAME = "Svc{0}.properties";

    static constexpr const char* WATCH_INTERVAL = "WatchInterval";
    static constexpr const char* START_TIMEOUT = "StartTimeout";
    static constexpr const char* STOP_TIMEOUT = "StopTimeout";
    static constexpr const char* START_RETRY = "StartRetry";
    static constexpr const char* STOP_RETRY = "StopRetry";
    static constexpr const char* IGNORE = "Ignore";

    ~AbPropService() override;

    // The short description that names the file ("AtSpool").
    QString getDesc() const { return i_sDesc; }
    // The Windows service name ("Spooler").
    QString getName() const { return i_sName; }

protected:
    AbPropService(const char* desc, const char* name, const char* version);

    // The default "WatchInterval".
    virtual qint32 _getDefaultWatchInterval() const;
    void _setDefaults() override;

    QString i_sDesc;
    QString i_sName;
};

} // namespace rip
