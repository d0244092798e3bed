#pragma once

#include "rip/dll/AbCommandParent.h"

#include <memory>

namespace platform {
class ZvkCmdPrn3;
}

namespace rip {

class AbPropOutPort;
class CutInfo;
class LocationJobs;
class LocationPages;
class LocationPanel;
class LocationTiles;
class PrintSource;
class PrinterEnv;
class XmlEnv;
class XmlLayout;
class XmlPrint;
class XmlVxl;

// Binding of the print-command library for one print request: the library makes the
// printer-data stream of the layout's (or printer-data file's) data and sends it through the
// job port. Driver errors carry the printer's name.
class CommandPrint final : public AbCommandParent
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

    // One copy of the layout's rasters through the job port; each answers the library's
    // status (0 success, -1 failure, -2 cancelled, -3 retries used up).
    // Jobs placed anywhere on the media.
    int anywherePrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationJobs& location, CutInfo& cut,
                      AbPropOutPort& port);
    // The pages of an application-separation job.
    int appPagesPrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationPages& location, AbPropOutPort& port);
    // The pages of a colour layout.
    int colorPagesPrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationPages& location, CutInfo& cut,
                        AbPropOutPort& port);
    int jobLayerPrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationJobs& location, CutInfo& cut,
                      AbPropOutPort& port);
    // A printer-data file, sent unchanged.
    int vxlPrint(const XmlEnv& env, const XmlVxl& vxl, AbPropOutPort& port);
    int pageLayerPrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationPages& location, CutInfo& cut,
                       AbPropOutPort& port);
    int panelPrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationPanel& location, AbPropOutPort& port);
    // The pages of a RIP-separation job.
    int ripPagesPrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationPages& location, AbPropOutPort& port);
    // Tiles placed anywhere, and one tile (its column and row).
    int tileAnywherePrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationTiles& location, CutInfo& cut,
                          AbPropOutPort& port);
    int tilePrint(const XmlEnv& env, XmlLayout& layout, XmlPrint& print, LocationTiles& location, CutInfo& cut,
                  AbPropOutPort& port, int x, int y);

private:
    int _print(const char* operation, PrintSource& source, AbPropOutPort& port);
    static platform::ZvkCmdPrn3* _api();
};

} // namespace rip
