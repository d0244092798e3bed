#pragma once

#include "rip/instance/PrinterControlerMap.h"

namespace rip {

class PrnCmdControler;

// The process-wide registry of the printers' command controllers, keyed by the printer number
// as two digits, each made on its first request.
class PrnCmdControlers final {
public:
    static PrnCmdControlers& getInstance();
    static void disposeInstance();

    // The printer's controller (one per printer, also when several threads ask at once); null
    // when it cannot be made. It stays valid until disposeInstance.
    PrnCmdControler* getControler(int printerNo);
    bool isExistControler(int printerNo) const;
    void disposeControler(int printerNo);

private:
    PrnCmdControlers() = default;

    PrinterControlerMap<PrnCmdControler> i_ctlrPrnCmd_m;
};

} // namespace rip
