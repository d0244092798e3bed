#include "rip/job/AbJobBuilder.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/BmfAccess.h"
#include "rip/dll/CommandCut.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/KivRip.h"
#include "rip/dll/PsAnalyze.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/CommandStructures.h"
#include "rip/job/PrintRequests.h"
#include "rip/job/SpoolRequests.h"
#include "rip/job/StrctVxlPrint.h"
#include "rip/logging/CutLogger.h"
#include "rip/logging/JobLogger.h"
#include "rip/logging/PrintLogger.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationPanel.h"
#include "rip/properties/LocationSpecials.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/LocationWhites.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

namespace {

template <class L>
std::shared_ptr<cmn::Logger> loggerOf(const std::shared_ptr<L>& logger)
{
    return logger ? logger->getLogger() : nullptr;
}

} // namespace

// --- bindings and look-ups

std::shared_ptr<AbPropOutPort> AbJobBuilder::_getJobPort(int printerNo)
{
    PortControler* port = PortControlers::getInstance().getControler(printerNo);
    return port ? port->getJobPortProperty() : nullptr;
}

std::shared_ptr<PrinterEnv> AbJobBuilder::_getPrinter(int printerNo) const
{
    return i_ctlrModel ? i_ctlrModel->getPrinter(printerNo) : nullptr;
}

std::shared_ptr<KivRip> AbJobBuilder::_newKivRip(JobDir& job, int printerNo, bool preRip) const
{
    return std::make_shared<KivRip>(job.getInputFilePath(), job.getDir(), job.getWrkDir(),
                                    loggerOf(preRip ? job.getPreRipLogger() : job.getRipLogger()),
                                    _getPrinter(printerNo));
}

std::shared_ptr<CommandPrint> AbJobBuilder::_newCommandPrint(LayoutDir& layout, int printerNo) const
{
    return std::make_shared<CommandPrint>(layout.getDir(), layout.getWrkDir(), loggerOf(layout.getPrintLogger()),
                                          _getPrinter(printerNo));
}

std::shared_ptr<CommandPrint> AbJobBuilder::_newVxlCommandPrint(JobDir& job, int printerNo) const
{
    return std::make_shared<CommandPrint>(job.getDir(), job.getWrkDir(), loggerOf(job.getVxlLogger()),
                                          _getPrinter(printerNo));
}

std::shared_ptr<CommandCut> AbJobBuilder::_newCommandCut(LayoutDir& layout, int printerNo) const
{
    return std::make_shared<CommandCut>(layout.getDir(), layout.getWrkDir(), loggerOf(layout.getCutLogger()),
                                        _getPrinter(printerNo));
}

std::shared_ptr<PsAnalyze> AbJobBuilder::_newPsAnalyze(JobDir& job)
{
    return std::make_shared<PsAnalyze>(job.getInputFilePath(), job.getDir(), job.getWrkDir(),
                                       loggerOf(job.getPreRipLogger()));
}

std::shared_ptr<BmfAccess> AbJobBuilder::_newBmfAccess(JobDir& job)
{
    return std::make_shared<BmfAccess>(job.getDir(), job.getWrkDir(), loggerOf(job.getPreRipLogger()));
}

QList<QPoint> AbJobBuilder::_getTilePrintTiles(JobDir& job)
{
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    const XmlEdit::TileListRef tiles = edit ? edit->getTilePrintTile() : nullptr;
    return tiles ? *tiles : QList<QPoint>();
}

AbJobBuilder::Tiles AbJobBuilder::_tilesOf(const Layout& layout, const Tiles& tiles)
{
    return tiles ? tiles : located(layout->createLocationTiles());
}

void AbJobBuilder::_noLocation()
{
    cmn::ExceptionUtil::abnormalReturn(QStringLiteral("The layout's jobs cannot be put together for the engines"));
}

// --- the print-only builds: one print request per copy, each waiting for the one before

namespace {

// N copies of a print request made by make(previous, binding, k, N), chained.
template <class Make>
void addPrints(AbJobStructure& structure, int copies, std::shared_ptr<AbMethodRequest> previous, Make make)
{
    for (int k = 1; k <= copies; ++k) {
        std::shared_ptr<AbMethodRequest> request = make(previous, k);
        structure.addMethod(request);
        previous = std::move(request);
    }
}

} // namespace

// A print-only build over a location of the layout: the job port, the structure, the location,
// then one request per copy (with the layout's cut information where the request takes it).
template <class Strct, class Req, bool WithCut, class Location>
AbJobBuilder::Structure AbJobBuilder::_printOnly(const Layout& layout, int copies, const Key& key,
                                                 std::shared_ptr<Location> (LayoutDir::*locate)())
{
    const int n = layout->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<Strct>(n, key, layout);
    const std::shared_ptr<Location> location = located(((*layout).*locate)());
    std::shared_ptr<CutInfo> cut;
    if constexpr (WithCut)
        cut = std::make_shared<CutInfo>(layout, location, 0);
    addPrints(*s, copies, nullptr, [&](auto prev, int k) {
        if constexpr (WithCut)
            return std::make_shared<Req>(n, s, prev, _newCommandPrint(*layout, n), layout, location, cut, port, k,
                                         copies);
        else
            return std::make_shared<Req>(n, s, prev, _newCommandPrint(*layout, n), layout, location, port, k, copies);
    });
    return s;
}

// The print-only builds of the layouts: structure, request, cut information and location.
//                                                                         structure                 request              cut    location
AbJobBuilder::Structure AbJobBuilder::buildAnywherePrintOnly(const Layout& l, int c, const Key& k)   { return _printOnly<StrctAnywherePrintOnly,   ReqAnywherePrint,   true>(l, c, k, &LayoutDir::createLocationJobs); }
AbJobBuilder::Structure AbJobBuilder::buildAppPagesPrintOnly(const Layout& l, int c, const Key& k)   { return _printOnly<StrctAppPagesPrintOnly,   ReqAppPagesPrint,   false>(l, c, k, &LayoutDir::createLocationPages); }
AbJobBuilder::Structure AbJobBuilder::buildColorPagesPrintOnly(const Layout& l, int c, const Key& k) { return _printOnly<StrctColorPagesPrintOnly, ReqColorPagesPrint, true>(l, c, k, &LayoutDir::createLocationPages); }
AbJobBuilder::Structure AbJobBuilder::buildJobLayerPrintOnly(const Layout& l, int c, const Key& k)   { return _printOnly<StrctJobLayerPrintOnly,   ReqJobLayerPrint,   true>(l, c, k, &LayoutDir::createLocationJobs); }
AbJobBuilder::Structure AbJobBuilder::buildPageLayerPrintOnly(const Layout& l, int c, const Key& k)  { return _printOnly<StrctPageLayerPrintOnly,  ReqPageLayerPrint,  true>(l, c, k, &LayoutDir::createLocationWhites); }
AbJobBuilder::Structure AbJobBuilder::buildSpeciaLayerPrintOnly(const Layout& l, int c, const Key& k){ return _printOnly<StrctPageLayerPrintOnly,  ReqPageLayerPrint,  true>(l, c, k, &LayoutDir::createLocationSpecials); }
AbJobBuilder::Structure AbJobBuilder::buildPanelPrintOnly(const Layout& l, int c, const Key& k)      { return _printOnly<StrctPanelPrintOnly,      ReqPanelPrint,      false>(l, c, k, &LayoutDir::createLocationPanel); }
AbJobBuilder::Structure AbJobBuilder::buildRipPagesPrintOnly(const Layout& l, int c, const Key& k)   { return _printOnly<StrctRipPagesPrintOnly,   ReqRipPagesPrint,   false>(l, c, k, &LayoutDir::createLocationPages); }

AbJobBuilder::Structure AbJobBuilder::buildVxlPrint(const Job& job, int copies, const Key& key)
{
    const int n = job->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctVxlPrint>(n, key, job);
    addPrints(*s, copies, nullptr, [&](auto prev, int k) {
        return std::make_shared<ReqVxlPrint>(n, s, prev, _newVxlCommandPrint(*job, n), job, port, k, copies);
    });
    return s;
}

AbJobBuilder::Structure AbJobBuilder::buildTileAnywherePrintOnly(const Layout& layout, int copies, const Key& key,
                                                                 const Tiles& given)
{
    const Tiles tiles = _tilesOf(layout, given);
    const std::shared_ptr<JobDir> job = tiles->getJobDir();
    const int n = job->getPrinterNo();
    const auto cut = std::make_shared<CutInfo>(layout, tiles, 0);
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctTileAnywherePrintOnly>(n, key, job, layout);
    addPrints(*s, copies, nullptr, [&](auto prev, int k) {
        return std::make_shared<ReqTileAnywherePrint>(n, s, prev, _newCommandPrint(*layout, n), layout, tiles, cut,
                                                      port, k, copies);
    });
    return s;
}

AbJobBuilder::Structure AbJobBuilder::buildTilePrintOnly(const Layout& layout, int copies, const Key& key,
                                                         const Tiles& given)
{
    const Tiles tiles = _tilesOf(layout, given);
    const std::shared_ptr<JobDir> job = tiles->getJobDir();
    const int n = job->getPrinterNo();
    const auto cut = std::make_shared<CutInfo>(layout, tiles, 0);
    const QList<QPoint> list = _getTilePrintTiles(*job);
    // Nothing to print: a structure without requests would never end.
    if (list.isEmpty())
        return nullptr;
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctTilePrintOnly>(n, key, job, layout);
    // The prints wait for nothing: the print channel takes them in order.
    for (const QPoint& tile : list) {
        for (int k = 1; k <= copies; ++k)
            s->addMethod(std::make_shared<ReqTilePrint>(n, s, nullptr, _newCommandPrint(*layout, n), layout, tiles,
                                                        cut, port, k, copies, tile, list));
    }
    return s;
}

// --- the builds of the concrete builder: none here

AbJobBuilder::Structure AbJobBuilder::buildAnywhereRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildAppPagesRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildAppRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorPagesCutOnly(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorPagesPrint_Cut(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorPagesRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorPagesRIP_Print_Cut(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorRIPnPrint(const Job&, const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorRIPnPrint_Cut(const Job&, const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildColorRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildJobLayerRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildPanelRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildPanelRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildRipPagesRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildRipRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildSpecialGenerateRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildSpecialGenerateRIPnPrint(const Job&, const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildSpecialGenerateRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildSpool(int, const Job&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildTileAnywhereRIP_Print(const Layout&, int, const Key&, const Tiles&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildTileRIP_Print(const Layout&, int, const Key&, const Tiles&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildTileRIPnPrint(const Job&, const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildTileRIPnPrintOptimize(const Job&, const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildTileRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildWhiteGenerateRIP_Print(const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildWhiteGenerateRIPnPrint(const Job&, const Layout&, int, const Key&) { return nullptr; }
AbJobBuilder::Structure AbJobBuilder::buildWhiteGenerateRipOnly(const Job&, const Layout&, const Key&) { return nullptr; }

} // namespace rip
