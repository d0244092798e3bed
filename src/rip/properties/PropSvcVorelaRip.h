#pragma once

#include "rip/properties/AbPropService.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// The settings of the maker's RIP service, stopped at start-up when it is installed and started again at exit: "SvcVorelaRip.properties".
class PropSvcVorelaRip final : public AbPropService {
public:
    static constexpr const char* DESC = "VorelaRip";
    static constexpr const char* SERVICE_NAME = "RIPService";

    static PropSvcVorelaRip& getInstance() { return PropSingleton<PropSvcVorelaRip>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropSvcVorelaRip>::disposeInstance(); }

private:
    PropSvcVorelaRip() : AbPropService(DESC, SERVICE_NAME, "2.00") {}
    void _initInstance() { _initProperty(); }

    friend class PropSingleton<PropSvcVorelaRip>;
};

} // namespace rip
