#pragma once

#include "tovra/env/model/AbPrinterSettingDialog.h"

namespace tovra {

// Registering a new printer: everything can be chosen; the name is checked before anything
// else, and the operator confirms the model.
class PrinterRegisterDialog final : public AbPrinterSettingDialog
{
public:
    static constexpr const char* MSG_CONFIRM = "CJ1_ENV004_SET_MODEL2";

    PrinterRegisterDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer);

protected:
    bool _checkBeforeOk(const QString& printerName) override;
    int _showRegisterConfirmDialog(const QString& printerName) override;
};

} // namespace tovra
