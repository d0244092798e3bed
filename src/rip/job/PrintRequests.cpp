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

namespace {

using RequestRun::need;

// The documents of a print, fetched in order after the start.
struct PrintDocs
{
    std::shared_ptr<XmlEnv> env;
    std::shared_ptr<XmlLayout> layout;
    std::shared_ptr<XmlPrint> print;

    PrintDocs(std::shared_ptr<XmlEnv> e, LayoutDir& lay)
        : env(std::move(e))
    {
        need(env, "environment document");
        layout = lay._getLayoutParam();
        need(layout, "layout document");
        print = lay.getPrintParam();
        need(print, "print document");
    }
};

} // namespace

// --- the common course

std::shared_ptr<IfProgressRow> AbPrintRequestRows::_newRow() const
{
    return ProgressRows::cmdPrn(_isSeparate());
}

void AbPrintRequestRows::_initProgressContents()
{
    if (i_curPrint > 1)
        return;
    const std::shared_ptr<IfProgressRow> r = _newRow();
    r->setTotalTimes(i_nPrints);
    i_ctntPrgrs_a = {r};
    i_rows = i_ctntPrgrs_a;
}

bool AbPrintRequestRows::_setStart()
{
    if (!AbPrintJobRequest::_setStart())
        return false;
    RequestRun::startCopy(*this, i_rows, i_curPrint);
    return true;
}

int AbPrintRequestRows::execute()
{
    return RequestRun::run([this] { return _setStart(); },
                           [this] { return _callLibrary(*RequestRun::binding<CommandPrint>(*this)); },
                           [this](int result) { _setFinish(result); });
}

void AbPrintRequestRows::notifyPercentChanged(int percent)
{
    if (IfProgressRow* r = RequestRun::row(i_rows, 0))
        r->notifyPercent(percent);
}

// --- pages of a colour layout and generated plates

ReqColorPagesPrint::ReqColorPagesPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                       std::shared_ptr<AbMethodRequest> previous,
                                       std::shared_ptr<CommandPrint> binding, std::shared_ptr<LayoutDir> layout,
                                       std::shared_ptr<LocationPages> pages, std::shared_ptr<CutInfo> cut,
                                       std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbPrintRequestRows(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                         std::move(port), copy, copies)
    , i_lctnPages(std::move(pages))
    , i_infCut(std::move(cut))
{
    _initProgressContents();
}

QString ReqColorPagesPrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqColorPagesPrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.colorPagesPrint(*d.env, *d.layout, *d.print, need(i_lctnPages, "location"),
                                 need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

ReqPageLayerPrint::ReqPageLayerPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                     std::shared_ptr<AbMethodRequest> previous,
                                     std::shared_ptr<CommandPrint> binding, std::shared_ptr<LayoutDir> layout,
                                     std::shared_ptr<LocationPages> pages, std::shared_ptr<CutInfo> cut,
                                     std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : ReqColorPagesPrint(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                         std::move(pages), std::move(cut), std::move(port), copy, copies)
{
    _initProgressContents();
}

std::shared_ptr<IfProgressRow> ReqPageLayerPrint::_newRow() const
{
    return ProgressRows::layerPrn(_isSeparate());
}

int ReqPageLayerPrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.pageLayerPrint(*d.env, *d.layout, *d.print, need(i_lctnPages, "location"),
                                need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

// --- separations and panels

ReqAppPagesPrint::ReqAppPagesPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                                   std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbPrintRequestRows(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                         std::move(port), copy, copies)
    , i_lctnPages(std::move(pages))
{
    _initProgressContents();
}

QString ReqAppPagesPrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqAppPagesPrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.appPagesPrint(*d.env, *d.layout, *d.print, need(i_lctnPages, "location"),
                               need(i_propPort, "port settings"));
}

ReqRipPagesPrint::ReqRipPagesPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                                   std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbPrintRequestRows(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                         std::move(port), copy, copies)
    , i_lctnPages(std::move(pages))
{
    _initProgressContents();
}

QString ReqRipPagesPrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqRipPagesPrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.ripPagesPrint(*d.env, *d.layout, *d.print, need(i_lctnPages, "location"),
                               need(i_propPort, "port settings"));
}

ReqPanelPrint::ReqPanelPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                             std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                             std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPanel> panel,
                             std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbPrintRequestRows(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                         std::move(port), copy, copies)
    , i_lctnPanel(std::move(panel))
{
    _initProgressContents();
}

QString ReqPanelPrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqPanelPrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.panelPrint(*d.env, *d.layout, *d.print, need(i_lctnPanel, "location"),
                            need(i_propPort, "port settings"));
}

// --- jobs placed anywhere

ReqAnywherePrint::ReqAnywherePrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationJobs> jobs,
                                   std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy,
                                   int copies)
    : AbPrintRequestRows(printerNo, structure, previous, std::move(binding), std::move(layout), std::move(port),
                         copy, copies)
    , i_lctnJobs(std::move(jobs))
    , i_infCut(std::move(cut))
    , i_bHadPrevious(previous != nullptr)
{
    _initProgressContents();
}

QString ReqAnywherePrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqAnywherePrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.anywherePrint(*d.env, *d.layout, *d.print, need(i_lctnJobs, "location"),
                               need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

ReqJobLayerPrint::ReqJobLayerPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationJobs> jobs,
                                   std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy,
                                   int copies)
    : ReqAnywherePrint(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                       std::move(jobs), std::move(cut), std::move(port), copy, copies)
{
    _initProgressContents();
}

std::shared_ptr<IfProgressRow> ReqJobLayerPrint::_newRow() const
{
    return ProgressRows::layerPrn(_isSeparate());
}

int ReqJobLayerPrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.jobLayerPrint(*d.env, *d.layout, *d.print, need(i_lctnJobs, "location"),
                               need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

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
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.tilePrint(*d.env, *d.layout, *d.print, need(i_lctnTiles, "tile location"),
                           need(i_infCut, "cut information"), need(i_propPort, "port settings"), i_ptTile.x(),
                           i_ptTile.y());
}

ReqTileAnywherePrint::ReqTileAnywherePrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                           std::shared_ptr<AbMethodRequest> previous,
                                           std::shared_ptr<CommandPrint> binding, std::shared_ptr<LayoutDir> layout,
                                           std::shared_ptr<LocationTiles> tiles, std::shared_ptr<CutInfo> cut,
                                           std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbTilePrintJobRequest(printerNo, structure, previous, std::move(binding), std::move(layout), std::move(tiles),
                            std::move(cut), std::move(port), copy, copies)
    , i_bHadPrevious(previous != nullptr)
{
    _initProgressContents();
}

QString ReqTileAnywherePrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqTileAnywherePrint::_callLibrary(CommandPrint& print)
{
    PrintDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return print.tileAnywherePrint(*d.env, *d.layout, *d.print, need(i_lctnTiles, "tile location"),
                                   need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

} // namespace rip
