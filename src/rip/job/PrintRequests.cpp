#include "rip/job/PrintRequests.h"

#include "cmn/util/MessageFormat.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/CommandPrint.h"
#include "rip/job/ProgressRows.h"
#include "rip/job/RequestRun.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationPanel.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

using RequestRun::need;

// --- the common course

template class AbCopyRunRequest<AbPrintJobRequest, CommandPrint>;

std::shared_ptr<IfProgressRow> AbPrintRequestRows::_newRow() const
{
    return ProgressRows::cmdPrn(_isSeparate());
}

// --- the call table

namespace printcalls {

//                                        kind                          progress key          layer row apart  location missing  with cut information              without
const PrintCall<LocationPages> ColorPagesPrint{MethodKind::ColorPagesPrint, "ColorPagesPrn{0}", false, false, "location", &CommandPrint::colorPagesPrint, nullptr};
const PrintCall<LocationPages> PageLayerPrint{MethodKind::PageLayerPrint, "ColorPagesPrn{0}", true, false, "location", &CommandPrint::pageLayerPrint, nullptr};
const PrintCall<LocationPages> AppPagesPrint{MethodKind::AppPagesPrint, "AppPagesPrn{0}", false, false, "location", nullptr, &CommandPrint::appPagesPrint};
const PrintCall<LocationPages> RipPagesPrint{MethodKind::RipPagesPrint, "RipPagesPrn{0}", false, false, "location", nullptr, &CommandPrint::ripPagesPrint};
const PrintCall<LocationPanel> PanelPrint{MethodKind::PanelPrint, "PanelPrn{0}", false, false, "location", nullptr, &CommandPrint::panelPrint};
const PrintCall<LocationJobs> AnywherePrint{MethodKind::AnywherePrint, "AnywherePrn{0}", false, true, "location", &CommandPrint::anywherePrint, nullptr};
const PrintCall<LocationJobs> JobLayerPrint{MethodKind::JobLayerPrint, "AnywherePrn{0}", true, true, "location", &CommandPrint::jobLayerPrint, nullptr};
const PrintCall<LocationTiles> TileAnywherePrint{MethodKind::TileAnywherePrint, "TileAnywherePrn{0}", false, true, "tile location", &CommandPrint::tileAnywherePrint, nullptr};

} // namespace printcalls

// --- a request of a row

template <class Location, const PrintCall<Location>& Call>
ReqPrint<Location, Call>::ReqPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
                                   std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbPrintRequestRows(printerNo, structure, previous, std::move(binding), std::move(layout), std::move(port), copy,
                         copies)
    , i_location(std::move(location))
    , i_infCut(std::move(cut))
    , i_bHadPrevious(previous != nullptr)
{
    _initProgressContents();
}

template <class Location, const PrintCall<Location>& Call>
ReqPrint<Location, Call>::ReqPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
                                   std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : ReqPrint(printerNo, structure, std::move(previous), std::move(binding), std::move(layout), std::move(location),
               nullptr, std::move(port), copy, copies)
{
}

template <class Location, const PrintCall<Location>& Call>
QString ReqPrint<Location, Call>::_getProgressKey() const
{
    return RequestRun::folderKey(Call.progressKey, i_dirLay);
}

template <class Location, const PrintCall<Location>& Call>
std::shared_ptr<IfProgressRow> ReqPrint<Location, Call>::_newRow() const
{
    return Call.layerRow ? ProgressRows::layerPrn(_isSeparate()) : ProgressRows::cmdPrn(_isSeparate());
}

template <class Location, const PrintCall<Location>& Call>
int ReqPrint<Location, Call>::_callLibrary(CommandPrint& print)
{
    RequestRun::LayoutDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    if (Call.withCut)
        return (print.*Call.withCut)(*d.env, *d.layout, *d.print, need(i_location, Call.location),
                                     need(i_infCut, "cut information"), need(i_propPort, "port settings"));
    return (print.*Call.withoutCut)(*d.env, *d.layout, *d.print, need(i_location, Call.location),
                                    need(i_propPort, "port settings"));
}

template class ReqPrint<LocationPages, printcalls::ColorPagesPrint>;
template class ReqPrint<LocationPages, printcalls::PageLayerPrint>;
template class ReqPrint<LocationPages, printcalls::AppPagesPrint>;
template class ReqPrint<LocationPages, printcalls::RipPagesPrint>;
template class ReqPrint<LocationPanel, printcalls::PanelPrint>;
template class ReqPrint<LocationJobs, printcalls::AnywherePrint>;
template class ReqPrint<LocationJobs, printcalls::JobLayerPrint>;
template class ReqPrint<LocationTiles, printcalls::TileAnywherePrint>;

// --- tiles

AbTilePrintJobRequest::AbTilePrintJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                             std::shared_ptr<AbMethodRequest> previous,
                                             std::shared_ptr<CommandPrint> binding, std::shared_ptr<LayoutDir> layout,
                                             std::shared_ptr<LocationTiles> tiles, std::shared_ptr<CutInfo> cut,
                                             std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbPrintRequestRows(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                         std::move(port), copy, copies)
    , i_lctnTiles(std::move(tiles))
    , i_infCut(std::move(cut))
{
}

ReqTilePrint::ReqTilePrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                           std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                           std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationTiles> tiles,
                           std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies,
                           const QPoint& tile, const QList<QPoint>& tilesOfRun)
    : AbTilePrintJobRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                            std::move(tiles), std::move(cut), std::move(port), copy, copies)
    , i_ptTile(tile)
    , i_ptTile_v(tilesOfRun)
{
    _initProgressContents();
}

QString ReqTilePrint::_getProgressKey() const
{
    return RequestRun::tileKey(PROGRESS_KEY, i_ptTile);
}

int ReqTilePrint::_callLibrary(CommandPrint& print)
{
    RequestRun::LayoutDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.tilePrint(*d.env, *d.layout, *d.print, need(i_lctnTiles, "tile location"),
                           need(i_infCut, "cut information"), need(i_propPort, "port settings"), i_ptTile.x(),
                           i_ptTile.y());
}

} // namespace rip
