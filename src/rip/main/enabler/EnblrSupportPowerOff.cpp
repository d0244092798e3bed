/*
 * Starts from the active tab rather than from selected rows: the tab gives the printer number,
 * which leads to the model's properties and then to the port. The port is looked at only once the
 * model is known to support the function.
 */
#include "rip/main/enabler/EnblrSupportPowerOff.h"

#include "rip/instance/Controlers.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/AbPropModel.h"

namespace rip {

bool EnblrSupportPowerOff::isEnabled(bool bShow)
{
    try {
        auto* model = dynamic_cast<ExecListTableModel*>(SelectionWalk::getActiveModel());
        if (!model)
            return false;
        const int printerNo = model->getPrinterNo();
        std::shared_ptr<AbPropModel> prop = SelectionWalk::getModel(printerNo);
        // A printer without model properties is refused with the same advice as one lacking the
        // function; the name stays empty when the printer is unknown.
        if (!prop || !prop->getBoolean(QString::fromLatin1(AbPropModel::F_AUTO_POWER_OFF))) {
            const AbModelControler* models = Controlers::getModelControler();
            std::shared_ptr<PrinterEnv> printer = models ? models->getPrinter(printerNo) : nullptr;
            SelectionWalk::advise(bShow, MSG_ADVICE, printer ? printer->getPrinterName() : QString());
            return false;
        }
        PortControler* port = PortControlers::getInstance().getControler(printerNo);
        return port && port->isCommandActive();
    } catch (...) {
        return SelectionWalk::handleFailure();
    }
}

} // namespace rip
