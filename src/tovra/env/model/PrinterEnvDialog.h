#pragma once

#include "tovra/env/model/AbPrinterSettingDialog.h"

namespace tovra {

// Changing a registered printer from the running workstation: only the cutting-plotter settings
// can be changed; OK still takes the shown values.
class PrinterEnvDialog final : public AbPrinterSettingDialog
{
public:
    PrinterEnvDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer);

protected:
    int _showRegisterConfirmDialog(const QString& printerName) override;
};

} // namespace tovra
