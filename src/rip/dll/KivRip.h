#pragma once

#include "platform/include/ZvkKivCtrl3.h"
#include "rip/dll/AbRipNativeParent.h"

#include <QList>

#include <memory>

namespace cmn {
class BOOLEAN;
class Cmyk;
class DOUBLE;
class Lab;
class Logger;
}

namespace rip {

class AbLocation;
class AbPropOutPort;
class CutInfo;
class LocationPages;
class LocationTiles;
class PrinterEnv;
class PrintSource;
class PrinterTarget;
class XmlEdit;
class XmlEnv;
class XmlLayout;
class XmlPrint;
class XmlRip;
class XmlSpool;

// Binding of the RIP-engine control library for one run: the pre-RIP of a new job, the RIP of
// its pages, tiles and generated plates, RIP and print in one pass, and the colour conversions
// of the colour-replacement editor. One object serves one request (or one conversion); the
// engine's progress reaches the request through the base's observer and the two callbacks of
// its own below, on the thread that called the operation.
//
// Every operation answers the library's status: 0 success, -1 failed, -2 cancelled, -3 retry
// error; any other value counts as a failure (-1).
class KivRip final : public AbRipNativeParent, private platform::IfZvkKivCallback
{
public:
    static constexpr const char* DLL_NAMES[] = {"ZvkKivCtrl3"};
    // The phase in which the binding pauses the engine's thread after each report.
    static constexpr int PHASE_NOTIFY_SLEEP = 4;
    static constexpr const char* NOT_A_PAGE_LOCATION = "Only the pages of one job can be ripped";

    // The printer is the subject of the binding's messages (may be null). The pause of phase 4
    // comes from the environment document's "ripNotifySleep".
    KivRip(const QString& sourcePath, const QString& jobDir, const QString& jobWorkDir,
           std::shared_ptr<cmn::Logger> logger, std::shared_ptr<PrinterEnv> printerEnv);
    ~KivRip() override;

    static void initialize();
    static void cleaning();

    // The library the bindings call: the loaded one, or one a test put in its place (null gives
    // the loaded one back). Not owned.
    static platform::ZvkKivCtrl3* getLibrary();
    static void setLibraryForTest(platform::ZvkKivCtrl3* library);

    // --- native operations
    // The RIP operations store their results through the location's notify callbacks, and
    // only when the run succeeded; the output files are those the location names.
    int appRip(const XmlEnv& env, const XmlSpool& spool, XmlRip& rip, XmlLayout& layout, XmlPrint& print,
               const XmlEdit& edit, LocationPages& pages);
    // The location is a page location of the job (its pages, or its panel).
    int colorRip(const XmlEnv& env, const XmlSpool& spool, XmlRip& rip, XmlLayout& layout, XmlPrint& print,
                 const XmlEdit& edit, AbLocation& location, CutInfo& cut);
    // RIP and print in one pass: the RIP of colorRip, then the print-command library sends the
    // rasters to the job port; the printer data and the CMYK raster stay in the job folder only
    // as the environment's "ripPrintCreateBinary" and "ripPrintCreateCmyk" ask.
    int colorRipPrint(const XmlEnv& env, const XmlSpool& spool, XmlLayout& layout, XmlPrint& print, const XmlEdit& edit,
                      LocationPages& pages, CutInfo& cut, AbPropOutPort& port);
    // Lab to the device's CMYK (device steps 0 to 255), the remaining difference and whether
    // the colour is in gamut; the outputs are filled only on success.
    int convLabToCmyk(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, bool replaceIcc, const cmn::Lab& lab,
                      cmn::Cmyk& cmyk, cmn::BOOLEAN& inGamut, cmn::DOUBLE& difference);
    // The first count colours of labs; the three lists grow to count when shorter. A count
    // beyond the colours given fails without a call.
    int convLabsToCmyks(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, bool replaceIcc,
                        const QList<cmn::Lab>& labs, QList<cmn::Cmyk>& cmyks, QList<cmn::BOOLEAN>& inGamut,
                        QList<cmn::DOUBLE>& differences, int count);
    // The first count colours of in (0 to 255 each) through the job's colour conversion.
    int convProfileCmyks(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, const QList<cmn::Cmyk>& in,
                         QList<cmn::Cmyk>& out, int count);
    int preRip(const XmlEnv& env, XmlSpool& spool);
    int ripRip(const XmlEnv& env, const XmlSpool& spool, XmlRip& rip, XmlLayout& layout, XmlPrint& print,
               const XmlEdit& edit, LocationPages& pages);
    // Tile (x, y): its column and row as the tile placements number them.
    int tileRip(const XmlEnv& env, const XmlSpool& spool, XmlRip& rip, XmlLayout& layout, XmlPrint& print,
                const XmlEdit& edit, LocationTiles& tiles, CutInfo& cut, int x, int y);
    int tileRipPrint(const XmlEnv& env, const XmlSpool& spool, XmlLayout& layout, XmlPrint& print, const XmlEdit& edit,
                     LocationTiles& tiles, CutInfo& cut, AbPropOutPort& port, int x, int y);
    // The location is the job's white or special-colour location; its pages are the layers.
    int whiteGenerateRip(const XmlEnv& env, const XmlSpool& spool, XmlRip& rip, XmlLayout& layout, XmlPrint& print,
                         const XmlEdit& edit, LocationPages& pages, CutInfo& cut);
    int whiteGenerateRipPrint(const XmlEnv& env, const XmlSpool& spool, XmlLayout& layout, XmlPrint& print,
                              const XmlEdit& edit, LocationPages& pages, CutInfo& cut, AbPropOutPort& port);

    // --- callbacks of the library
    bool notifyRipProgress(int phase, int readPercent, int percent, int cutPercent, int page) override;
    void notifyRipPercent(int readPercent, int percent, int cutPercent) override;

    void startProgress() override;
    int getNotifySleep() const { return i_tmNotifySleep; }

private:
    struct Docs;

    template <class Call>
    int _rip(const Docs& docs, Call call);
    template <class Call>
    int _ripPrint(const Docs& docs, PrintSource source, AbPropOutPort& port, Call call);
    platform::IfNativeCallback& callback() override { return *this; }
    static platform::ZvkKivCtrl3* _api();
    // The print-command library RIP and print sends through (null when it cannot be loaded).
    static platform::ZvkCmdPrn3* _printer();
    void _sleepInPhase4(int phase) const;

    int i_vlLastReadPercent = -1;
    int i_vlLastCutDataPercent = -1;
    int i_tmNotifySleep = 0;
    std::shared_ptr<PrinterEnv> i_envPrinter;
    std::unique_ptr<PrinterTarget> i_target;
};

} // namespace rip
