#pragma once

#include "rip/dll/AbCommandParent.h"

#include <memory>

namespace platform {
class ZvkCmdCut3;
}

namespace rip {

class AbPropOutPort;
class PrintSource;
class PrinterEnv;

// Binding of the cut-command library for one cut request: the library traces the layout's cut
// lines and sends them to the cutting device through the job port. Driver errors carry the
// printer's name.
class CommandCut final : public AbCommandParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkCmdCut3";

    // The layout's folder, its work folder, the cut log and the printer.
    CommandCut(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
               std::shared_ptr<const PrinterEnv> printer);
    ~CommandCut() override;

    static void initialize();
    static void cleaning();

private:
    int _cut(const char* operation, PrintSource& source, AbPropOutPort& port);
    static platform::ZvkCmdCut3* _api();
};

} // namespace rip
