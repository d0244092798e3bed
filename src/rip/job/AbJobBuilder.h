#pragma once

#include <QDateTime>
#include <QList>
#include <QPoint>

#include <memory>

namespace rip {

class AbJobStructure;
class AbModelControler;
class AbPropOutPort;
class BmfAccess;
class CommandCut;
class CommandPrint;
class JobDir;
class KivRip;
class LayoutDir;
class LocationTiles;
class PrinterEnv;
class PsAnalyze;

// The job builder: turns one job command into a job structure ready to run (its requests in
// chain order, each with its own engine binding), or null when the command cannot be built.
// It starts nothing; the job controller enters the structure and queues it. The builder the
// job controller uses is the one ClassUtil::getJobBuilderInstance() answers.
//
// The base implements the builds that need no RIP (the print-only builds, the two tile
// print-only builds and the printer-data file print); every other build answers null here and
// the concrete builder supplies it. A build that prints or cuts asks the printer's job port
// first (twice when it both prints and cuts: the prints' port, then the cuts') and answers null
// without one; nothing of it is queued then. Each request gets an engine binding of its own.
class AbJobBuilder
{
public:
    using Key = QDateTime;
    using Layout = std::shared_ptr<LayoutDir>;
    using Job = std::shared_ptr<JobDir>;
    using Structure = std::shared_ptr<AbJobStructure>;
    using Tiles = std::shared_ptr<LocationTiles>;

    virtual ~AbJobBuilder() = default;

    virtual Structure buildAnywherePrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildAnywhereRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildAppPagesPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildAppPagesRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildAppRipOnly(const Job& job, const Layout& layout, const Key& key);
    virtual Structure buildColorPagesCutOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorPagesPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorPagesPrint_Cut(const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorPagesRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorPagesRIP_Print_Cut(const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorRIPnPrint_Cut(const Job& job, const Layout& layout, int copies, const Key& key);
    virtual Structure buildColorRipOnly(const Job& job, const Layout& layout, const Key& key);
    virtual Structure buildJobLayerPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildJobLayerRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildVxlPrint(const Job& job, int copies, const Key& key);
    virtual Structure buildPageLayerPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildPanelPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildPanelRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildPanelRipOnly(const Job& job, const Layout& layout, const Key& key);
    virtual Structure buildRipPagesPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildRipPagesRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildRipRipOnly(const Job& job, const Layout& layout, const Key& key);
    virtual Structure buildSpeciaLayerPrintOnly(const Layout& layout, int copies, const Key& key);
    virtual Structure buildSpecialGenerateRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildSpecialGenerateRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key);
    virtual Structure buildSpecialGenerateRipOnly(const Job& job, const Layout& layout, const Key& key);
    virtual Structure buildSpool(int printerNo, const Job& job, const Key& key);
    virtual Structure buildTileAnywherePrintOnly(const Layout& layout, int copies, const Key& key, const Tiles& tiles);
    virtual Structure buildTileAnywhereRIP_Print(const Layout& layout, int copies, const Key& key, const Tiles& tiles);
    virtual Structure buildTilePrintOnly(const Layout& layout, int copies, const Key& key, const Tiles& tiles);
    virtual Structure buildTileRIP_Print(const Layout& layout, int copies, const Key& key, const Tiles& tiles);
    virtual Structure buildTileRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key);
    virtual Structure buildTileRIPnPrintOptimize(const Job& job, const Layout& layout, int copies, const Key& key);
    virtual Structure buildTileRipOnly(const Job& job, const Layout& layout, const Key& key);
    virtual Structure buildWhiteGenerateRIP_Print(const Layout& layout, int copies, const Key& key);
    virtual Structure buildWhiteGenerateRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key);
    virtual Structure buildWhiteGenerateRipOnly(const Job& job, const Layout& layout, const Key& key);

protected:
    // A location of the layout, which a build cannot go without: none (a document it needs
    // cannot be read; the layout folder has logged why) ends the build as an abnormal return.
    template <class L>
    static std::shared_ptr<L> located(std::shared_ptr<L> location)
    {
        if (!location)
            _noLocation();
        return location;
    }
    [[noreturn]] static void _noLocation();

    AbJobBuilder() = default;

    // The job port settings of the printer for one job; null without a port, or when the
    // operator cancelled the file name of a file port.
    static std::shared_ptr<AbPropOutPort> _getJobPort(int printerNo);
    // The printer's description, fetched afresh for every binding.
    std::shared_ptr<PrinterEnv> _getPrinter(int printerNo) const;
    // The bindings: RIP over a job (with its pre-RIP log for the spool chain, else its RIP
    // log), print and cut over a layout (print and cut logs), print over a printer-data job
    // (its printer-data log), analysis and raster preview over a new job (pre-RIP log).
    std::shared_ptr<KivRip> _newKivRip(JobDir& job, int printerNo, bool preRip = false) const;
    std::shared_ptr<CommandPrint> _newCommandPrint(LayoutDir& layout, int printerNo) const;
    std::shared_ptr<CommandPrint> _newVxlCommandPrint(JobDir& job, int printerNo) const;
    std::shared_ptr<CommandCut> _newCommandCut(LayoutDir& layout, int printerNo) const;
    static std::shared_ptr<PsAnalyze> _newPsAnalyze(JobDir& job);
    static std::shared_ptr<BmfAccess> _newBmfAccess(JobDir& job);
    // The job's tile print list in its stored order (empty without one).
    static QList<QPoint> _getTilePrintTiles(JobDir& job);
    // The tile geometry given, else made over the layout.
    static Tiles _tilesOf(const Layout& layout, const Tiles& tiles);
    // A print-only build over the location locate makes of the layout (AbJobBuilder.cpp).
    template <class Strct, class Req, bool WithCut, class Location>
    Structure _printOnly(const Layout& layout, int copies, const Key& key, std::shared_ptr<Location> (LayoutDir::*locate)());

    // The program-wide model controller, taken when the builder is made.
    AbModelControler* i_ctlrModel = nullptr;
};

} // namespace rip
