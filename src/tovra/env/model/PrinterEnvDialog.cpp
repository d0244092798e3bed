/*
 * Fixes the shared settings dialog to MODE_ENV and borrows the change question of
 * PrinterPropertyDialog, so both dialogs ask with identical wording.
 */
#include "tovra/env/model/PrinterEnvDialog.h"

#include "tovra/env/model/PrinterPropertyDialog.h"

namespace tovra {

PrinterEnvDialog::PrinterEnvDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer)
    : AbPrinterSettingDialog(owner, std::move(printer), MODE_ENV)
{
}

int PrinterEnvDialog::_showRegisterConfirmDialog(const QString& printerName)
{
    return PrinterPropertyDialog::askChange(this, printerName);
}

} // namespace tovra
