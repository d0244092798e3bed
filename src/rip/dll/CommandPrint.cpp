#include "rip/dll/CommandPrint.h"

#include "cmn/logging/Logger.h"
#include "platform/include/ZvkCmdPrn3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PrintSource.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlVxl.h"

namespace rip {

platform::ZvkCmdPrn3* CommandPrint::_api()
{
    static NativeLibrary<platform::ZvkCmdPrn3> lib(DLL_NAME, platform::ZVKCMDPRN3_FACTORY, false);
    return lib.get();
}

CommandPrint::CommandPrint(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
                           std::shared_ptr<const PrinterEnv> printer)
    : i_envPrn(printer), i_printer(printer)
{
    i_sJobDir = folder;
    i_sJobWorkDir = workFolder;
    i_oLogger = std::move(logger);
    setTarget(&i_printer);
}

CommandPrint::~CommandPrint() = default;

void CommandPrint::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void CommandPrint::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int CommandPrint::vxlPrint(const XmlEnv&, const XmlVxl& vxl, AbPropOutPort& port)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    OutPortQuery query(port);
    return normalizeStatus(api->vxlPrint(*this, vxl.queryVxlFilePath(), vxl.queryVxlFileSize(), query));
}

int CommandPrint::_print(const char* operation, PrintSource& source, AbPropOutPort& port)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    OutPortQuery query(port);
    return normalizeStatus(api->print(*this, QString::fromLatin1(operation), source, query));
}

} // namespace rip
