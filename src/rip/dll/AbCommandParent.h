#pragma once

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/PrinterTarget.h"

#include <memory>

namespace cmn {
class Logger;
}

namespace rip {

class PrinterEnv;

// What the print and cut command bindings share: one run's folder, work folder and log, and
// the printer, which is the subject of their messages (driver errors carry its name). The
// source path is not set.
class AbCommandParent : public AbRipNativeParent
{
protected:
    AbCommandParent(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
                    std::shared_ptr<const PrinterEnv> printer);

    std::shared_ptr<const PrinterEnv> i_envPrn;

private:
    PrinterTarget i_printer;
};

} // namespace rip
