#include "rip/dll/PrinterTarget.h"

#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"

namespace rip {

QString PrinterTarget::getPrinterName() const
{
    if (i_envPrn)
        return i_envPrn->getPrinterName();
    AbModelControler* models = Controlers::getModelControler();
    const std::shared_ptr<PrinterEnv> printer = models && i_nmPrn >= 0 ? models->getPrinter(i_nmPrn) : nullptr;
    return printer ? printer->getPrinterName() : QString();
}

} // namespace rip
