#pragma once

// Printer-command library: single commands to a printer (heaters, power off).

#include "platform/include/PrinterPort.h"
#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkPrnCmd3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // Heater index and temperature.
    virtual int setHeaterTemp(IfNativeCallback& cb, IfZvkPortQuery& port, int heater, int temperature) = 0;
    // Temperatures of the pre-heater, the print heater and the after-heater.
    virtual int setHeaterTempVxl3(IfNativeCallback& cb, IfZvkPortQuery& port, int pre, int print, int after) = 0;
    // Switches the printer off after the minutes.
    virtual int setPowerOff(IfNativeCallback& cb, IfZvkPortQuery& port, int minutes) = 0;

protected:
    ~ZvkPrnCmd3() = default;
};

inline constexpr const char* ZVKPRNCMD3_FACTORY = "ZvkPrnCmd3_create";
using ZvkPrnCmd3Factory = ZvkPrnCmd3* (*)();

} // namespace platform
