#pragma once

#include "rip/properties/AbPropService.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// The settings of the print server of the outside file and print server for Mac clients: "SvcAtSpool.properties".
class PropSvcAtSpool final : public AbPropService {
public:
    static constexpr const char* DESC = "AtSpool";
    static constexpr const char* SERVICE_NAME = "Miramar AppleTalk Print Server";

    static PropSvcAtSpool& getInstance() { return PropSingleton<PropSvcAtSpool>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropSvcAtSpool>::disposeInstance(); }

private:
    PropSvcAtSpool() : AbPropService(DESC, SERVICE_NAME, "2.00") {}
    void _initInstance() { _initProperty(); }

    friend class PropSingleton<PropSvcAtSpool>;
};

} // namespace rip
