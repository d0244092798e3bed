#include "rip/dll/PrnCmdIo.h"

#include "platform/include/ZvkPrnCmd3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/logging/ProgramLoggers.h"

namespace rip {

platform::ZvkPrnCmd3* PrnCmdIo::_api()
{
    static NativeLibrary<platform::ZvkPrnCmd3> lib(DLL_NAME, platform::ZVKPRNCMD3_FACTORY, false);
    return lib.get();
}

PrnCmdIo::PrnCmdIo()
{
    i_oLogger = PrnCmdLogger::getLogger();
}

PrnCmdIo::PrnCmdIo(int printerNo) : i_nmPrn(printerNo), i_printer(std::make_unique<PrinterTarget>(printerNo))
{
    i_oLogger = PrnCmdLogger::getLogger();
    setTarget(i_printer.get());
}

PrnCmdIo::~PrnCmdIo() = default;

void PrnCmdIo::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void PrnCmdIo::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int PrnCmdIo::setHeaterTemp(AbPropOutPort& port, int heater, int temperature)
{
    auto* api = _api();
    OutPortQuery query(port);
    return api ? normalizeStatus(api->setHeaterTemp(*this, query, heater, temperature)) : NATIVE_FAILED;
}

int PrnCmdIo::setHeaterTempVxl3(AbPropOutPort& port, int pre, int print, int after)
{
    auto* api = _api();
    OutPortQuery query(port);
    return api ? normalizeStatus(api->setHeaterTempVxl3(*this, query, pre, print, after)) : NATIVE_FAILED;
}

int PrnCmdIo::setPowerOff(AbPropOutPort& port, int minutes)
{
    auto* api = _api();
    OutPortQuery query(port);
    return api ? normalizeStatus(api->setPowerOff(*this, query, minutes)) : NATIVE_FAILED;
}

} // namespace rip
