/*
 * Opens a fresh printer window over the main window on each run, unless the memory check, asked
 * with true, answers no.
 */
#include "tovra/main/command/CmdEnvPrinter.h"

#include "rip/instance/MainWindow.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "tovra/model/ModelControler.h"

namespace tovra {

void CmdEnvPrinter::exec(const cmn::ActionEvent*)
{
    if (!rip::EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    ModelControler::getInstance().createPrnManageWindow(rip::MainWindow::getWindow(), true);
}

} // namespace tovra
