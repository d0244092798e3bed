/*
 * Opens the option dialog over the main window once the memory test allows it; a refusal ends the
 * command with nothing opened.
 */
#include "rip/main/command/CmdEnvOption.h"

#include "rip/env/option/OptionDialog.h"
#include "rip/instance/MainWindow.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"

namespace rip {

void CmdEnvOption::exec(const cmn::ActionEvent*)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    OptionDialog::openOptionDialog(MainWindow::getWindow());
}

} // namespace rip
