#pragma once

#include "rip/properties/AbPropService.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// The settings of the Windows print spooler, restarted when the hot folders' printer queues
// change (watched at a longer interval than the others): "SvcSpoolSv.properties".
class PropSvcPrintSpooler final : public AbPropService {
public:
    static constexpr const char* DESC = "SpoolSv";
    static constexpr const char* SERVICE_NAME = "Spooler";

    static PropSvcPrintSpooler& getInstance() { return PropSingleton<PropSvcPrintSpooler>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropSvcPrintSpooler>::disposeInstance(); }

protected:
    qint32 _getDefaultWatchInterval() const override;

private:
    PropSvcPrintSpooler() : AbPropService(DESC, SERVICE_NAME, "2.00") {}
    void _initInstance() { _initProperty(); }

    friend class PropSingleton<PropSvcPrintSpooler>;
};

} // namespace rip
