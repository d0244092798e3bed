/*
 * Shows the version dialog with the main window as its parent, unless the memory test refuses, in
 * which case nothing opens.
 */
#include "rip/main/command/CmdEnvVersion.h"

#include "rip/env/version/VersionDialog.h"
#include "rip/instance/MainWindow.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"

namespace rip {

void CmdEnvVersion::exec(const cmn::ActionEvent*)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    VersionDialog::openVersionDialog(MainWindow::getWindow());
}

} // namespace rip
