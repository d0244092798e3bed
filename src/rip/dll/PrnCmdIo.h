#pragma once

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/PrinterTarget.h"

#include <memory>

namespace platform {
class ZvkPrnCmd3;
}

namespace rip {

class AbPropOutPort;

// Binding of the printer-command library: single commands to a printer through its current
// port. Logs to the printer command log. One per printer-command controller, which serialises
// the calls.
class PrnCmdIo final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkPrnCmd3";

    PrnCmdIo();
    explicit PrnCmdIo(int printerNo);
    ~PrnCmdIo() override;

    static void initialize();
    static void cleaning();

    int getPrinterNo() const { return i_nmPrn; }

    // Heater index and temperature.
    int setHeaterTemp(AbPropOutPort& port, int heater, int temperature);
    // Temperatures of the pre-heater, the print heater and the after-heater.
    int setHeaterTempVxl3(AbPropOutPort& port, int pre, int print, int after);
    // Switches the printer off after the minutes.
    int setPowerOff(AbPropOutPort& port, int minutes);

private:
    static platform::ZvkPrnCmd3* _api();

    qint32 i_nmPrn = -1;
    std::unique_ptr<PrinterTarget> i_printer;
};

} // namespace rip
