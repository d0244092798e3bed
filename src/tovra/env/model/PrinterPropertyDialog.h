#pragma once

#include "tovra/env/model/AbPrinterSettingDialog.h"

namespace tovra {

// Changing a registered printer in the printer-management start mode: the model and the name
// are fixed.
class PrinterPropertyDialog final : public AbPrinterSettingDialog
{
public:
    static constexpr const char* MSG_CHANGE = "IJ1_MSC006_CHANGE";

    PrinterPropertyDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer);

    // The question of a change: "IJ1_MSC006_CHANGE" with the name, then "CJ0_MSC003_OK".
    static int askChange(QWidget* dialog, const QString& printerName);

protected:
    int _showRegisterConfirmDialog(const QString& printerName) override;
};

} // namespace tovra
