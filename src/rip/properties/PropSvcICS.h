#pragma once

#include "rip/properties/AbPropService.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// The settings of Internet Connection Sharing, which owns the firewall: "SvcICS.properties".
class PropSvcICS final : public AbPropService {
public:
    static constexpr const char* DESC = "ICS";
    static constexpr const char* SERVICE_NAME = "SharedAccess";

    static PropSvcICS& getInstance() { return PropSingleton<PropSvcICS>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropSvcICS>::disposeInstance(); }

private:
    PropSvcICS() : AbPropService(DESC, SERVICE_NAME, "2.00") {}
    void _initInstance() { _initProperty(); }

    friend class PropSingleton<PropSvcICS>;
};

} // namespace rip
