#pragma once

#include "cmn/dll/IfNativeTarget.h"

#include <memory>

namespace rip {

class PrinterEnv;

// The printer a binding works for, as the subject of its messages: driver errors are shown
// with the printer's name in front. Either a printer description held by the binding or a
// registered printer, asked of the model controller each time (so a renamed printer shows its
// new name).
class PrinterTarget final : public cmn::IfNativeTarget
{
public:
    explicit PrinterTarget(std::shared_ptr<const PrinterEnv> printer) : i_envPrn(std::move(printer)) {}
    explicit PrinterTarget(int printerNo) : i_nmPrn(printerNo) {}

    // A null text while the printer is unknown.
    QString getPrinterName() const override;

private:
    std::shared_ptr<const PrinterEnv> i_envPrn;
    int i_nmPrn = -1;
};

} // namespace rip
