#pragma once

#include "rip/dll/AbCommandParent.h"

#include <memory>

namespace platform {
class ZvkCmdCut3;
}

namespace rip {

class AbPropOutPort;
class CutInfo;
class LocationJobs;
class LocationPages;
class PrintSource;
class PrinterEnv;
class XmlEnv;
class XmlLayout;
class XmlPrint;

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

    // One copy of the layout's cut lines through the job port; each answers the library's
    // status (0 success, -1 failure, -2 cancelled, -3 retries used up).
    // Jobs placed anywhere on the media.
    int anywhereCut(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationJobs& location, CutInfo& cut,
                    AbPropOutPort& port);
    // The pages of a colour layout.
    int colorPagesCut(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationPages& location, CutInfo& cut,
                      AbPropOutPort& port);

private:
    int _cut(const char* operation, PrintSource& source, AbPropOutPort& port);
    static platform::ZvkCmdCut3* _api();
};

} // namespace rip
