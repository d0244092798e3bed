/*
 * Builds the requests that send one copy of a layout's RIP data to CommandPrint. Eight kinds share
 * the ReqLayoutCall template and are told apart by a constant row of the call table, which is
 * itself a template argument and names the kind, the progress key, the row and the library method.
 * ReqTilePrint has its own class instead, since it also passes the position of a single tile to
 * the library. Both routes rest on AbPrintRequestRows, which supplies the copy number, the number
 * of copies and the first progress row.
 */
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
    return ProgressRows::cmdPrn(false);
}

// --- the call table

namespace printcalls {

using K = ProgressRows;

//                                        kind                          progress key          row              apart  location missing  with cut information              without
const PrintCall<LocationPages> ColorPagesPrint{MethodKind::ColorPagesPrint, "ColorPagesPrn{0}", K::KEY_CMD_PRN, false, "location", &CommandPrint::colorPagesPrint, nullptr};
// Has the same progress key as ColorPagesPrint; the row key, KEY_LAYER_PRN, and the library method
// set it apart.
const PrintCall<LocationPages> PageLayerPrint{MethodKind::PageLayerPrint, "ColorPagesPrn{0}", K::KEY_LAYER_PRN, false, "location", &CommandPrint::pageLayerPrint, nullptr};
// Each row of the table fills just one of the last two columns. This row and the next two use the
// final one, for methods called without cut information; the others use the one before it and
// leave the final one null. The columns go by position, so a pointer must stay in the column that
// fits its method's parameters.
const PrintCall<LocationPages> AppPagesPrint{MethodKind::AppPagesPrint, "AppPagesPrn{0}", K::KEY_CMD_PRN, false, "location", nullptr, &CommandPrint::appPagesPrint};
const PrintCall<LocationPages> RipPagesPrint{MethodKind::RipPagesPrint, "RipPagesPrn{0}", K::KEY_CMD_PRN, false, "location", nullptr, &CommandPrint::ripPagesPrint};
const PrintCall<LocationPanel> PanelPrint{MethodKind::PanelPrint, "PanelPrn{0}", K::KEY_CMD_PRN, false, "location", nullptr, &CommandPrint::panelPrint};
const PrintCall<LocationJobs> AnywherePrint{MethodKind::AnywherePrint, "AnywherePrn{0}", K::KEY_CMD_PRN, true, "location", &CommandPrint::anywherePrint, nullptr};
// Pairs with AnywherePrint as PageLayerPrint does with ColorPagesPrint: same progress key, but a
// layer row.
const PrintCall<LocationJobs> JobLayerPrint{MethodKind::JobLayerPrint, "AnywherePrn{0}", K::KEY_LAYER_PRN, true, "location", &CommandPrint::jobLayerPrint, nullptr};
const PrintCall<LocationTiles> TileAnywherePrint{MethodKind::TileAnywherePrint, "TileAnywherePrn{0}", K::KEY_CMD_PRN, true, "tile location", &CommandPrint::tileAnywherePrint, nullptr};

} // namespace printcalls

// The header declares these same instantiations extern, so files that include it rely on the
// member code emitted here. The two lists must match: an extern line without its counterpart here
// can leave the linker with undefined symbols.
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::ColorPagesPrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::PageLayerPrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::AppPagesPrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::RipPagesPrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPanel, printcalls::PanelPrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationJobs, printcalls::AnywherePrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationJobs, printcalls::JobLayerPrint>;
template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationTiles, printcalls::TileAnywherePrint>;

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
    // Stands in the constructor of the final class because a virtual call made from a base
    // constructor would not reach the overrides of this class, and i_ptTile would not be set yet.
    _initProgressContents();
}

QString ReqTilePrint::_getProgressKey() const
{
    // The key is formed from the tile alone; the copy number is not passed in.
    return RequestRun::tileKey(PROGRESS_KEY, i_ptTile);
}

int ReqTilePrint::_callLibrary(CommandPrint& print)
{
    // d must live until tilePrint returns, as the environment, layout and print documents are
    // passed out of it. The layout goes through need here, before the other pieces; those are
    // arguments of one call, so C++ does not fix which of them is checked first. Of the tiles of
    // the run, only i_ptTile goes to the library, x before y.
    RequestRun::LayoutDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.tilePrint(*d.env, *d.layout, *d.print, need(i_lctnTiles, "tile location"),
                           need(i_infCut, "cut information"), need(i_propPort, "port settings"), i_ptTile.x(),
                           i_ptTile.y());
}

} // namespace rip
