#pragma once

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/PrinterTarget.h"

#include <memory>

namespace cmn {
class Logger;
}

namespace platform {
class ZvkCmdPrn3;
}

namespace rip {

class AbPropOutPort;
class PrintSource;
class PrinterEnv;
class XmlEnv;
class XmlVxl;

// Binding of the print-command library for one print request: the library makes the
// printer-data stream of the layout's (or printer-data file's) data and sends it through the
// job port. Driver errors carry the printer's name.
class CommandPrint final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkCmdPrn3";

    // The layout's (or the printer-data job's) folder, its work folder, the print log and the
    // printer.
    CommandPrint(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
                 std::shared_ptr<const PrinterEnv> printer);
    ~CommandPrint() override;

    static void initialize();
    static void cleaning();

    // A printer-data file, sent unchanged.
    int vxlPrint(const XmlEnv& env, const XmlVxl& vxl, AbPropOutPort& port);

private:
    int _print(const char* operation, PrintSource& source, AbPropOutPort& port);
    static platform::ZvkCmdPrn3* _api();

    std::shared_ptr<const PrinterEnv> i_envPrn;
    PrinterTarget i_printer;
};

} // namespace rip
