#pragma once

#include "rip/properties/AbPropService.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// The settings of the file server of the outside file and print server for Mac clients: "SvcAtServer.properties".
class PropSvcAtServer final : public AbPropService {
public:
    static constexpr const char* DESC = "AtServer";
    static constexpr const char* SERVICE_NAME = "Miramar AppleTalk File Server";

    static PropSvcAtServer& getInstance() { return PropSingleton<PropSvcAtServer>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropSvcAtServer>::disposeInstance(); }

private:
    PropSvcAtServer() : AbPropService(DESC, SERVICE_NAME, "2.00") {}
    void _initInstance() { _initProperty(); }

    friend class PropSingleton<PropSvcAtServer>;
};

} // namespace rip
