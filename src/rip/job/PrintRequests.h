#pragma once

#include "rip/job/AbCopyRunRequest.h"
#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/IfTileRequest.h"
#include "rip/job/ReqLayoutCall.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace rip {

class CommandPrint;
class CutInfo;
class LocationJobs;
class LocationPages;
class LocationPanel;
class LocationTiles;

extern template class AbCopyRunRequest<AbPrintJobRequest, CommandPrint>;

// The print requests: one copy of a layout's RIP data sent through one CommandPrint binding,
// with the rows of a run of copies (AbCopyRunRequest). A library status is returned unchanged.
class AbPrintRequestRows : public AbCopyRunRequest<AbPrintJobRequest, CommandPrint>
{
protected:
    using AbCopyRunRequest::AbCopyRunRequest;

    int _getCopy() const override { return i_curPrint; }
    int _getCopies() const override { return i_nPrints; }
    // Copy 1's row: a print row, never drawn apart (a request of the call table makes the row
    // that its table row names).
    std::shared_ptr<IfProgressRow> _newRow() const override;
};

// The print call table: a row tells one print request from another (LayoutCall).
template <class Location>
using PrintCall = LayoutCall<CommandPrint, Location>;

// A print request of one row of the call table.
template <class Location, const PrintCall<Location>& Call>
using ReqPrint = ReqLayoutCall<AbPrintRequestRows, CommandPrint, Location, Call>;

// The call table's rows.
namespace printcalls {
extern const PrintCall<LocationPages> ColorPagesPrint;
extern const PrintCall<LocationPages> PageLayerPrint;
extern const PrintCall<LocationPages> AppPagesPrint;
extern const PrintCall<LocationPages> RipPagesPrint;
extern const PrintCall<LocationPanel> PanelPrint;
extern const PrintCall<LocationJobs> AnywherePrint;
extern const PrintCall<LocationJobs> JobLayerPrint;
extern const PrintCall<LocationTiles> TileAnywherePrint;
} // namespace printcalls

// The pages of a colour layout.
using ReqColorPagesPrint = ReqPrint<LocationPages, printcalls::ColorPagesPrint>;
// The print of a generated white or special-colour plate.
using ReqPageLayerPrint = ReqPrint<LocationPages, printcalls::PageLayerPrint>;
using ReqAppPagesPrint = ReqPrint<LocationPages, printcalls::AppPagesPrint>;
using ReqRipPagesPrint = ReqPrint<LocationPages, printcalls::RipPagesPrint>;
using ReqPanelPrint = ReqPrint<LocationPanel, printcalls::PanelPrint>;
// The jobs of a layout placed anywhere; its row is drawn apart after an earlier request.
using ReqAnywherePrint = ReqPrint<LocationJobs, printcalls::AnywherePrint>;
using ReqJobLayerPrint = ReqPrint<LocationJobs, printcalls::JobLayerPrint>;
// The tiles placed anywhere, printed as one set; drawn apart after an earlier request.
using ReqTileAnywherePrint = ReqPrint<LocationTiles, printcalls::TileAnywherePrint>;

extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::ColorPagesPrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::PageLayerPrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::AppPagesPrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPages, printcalls::RipPagesPrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationPanel, printcalls::PanelPrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationJobs, printcalls::AnywherePrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationJobs, printcalls::JobLayerPrint>;
extern template class ReqLayoutCall<AbPrintRequestRows, CommandPrint, LocationTiles, printcalls::TileAnywherePrint>;

// The base of the tile prints: the tile location and the cut information.
class AbTilePrintJobRequest : public AbPrintRequestRows
{
public:
    std::shared_ptr<LocationTiles> getLocationInfo() const { return i_lctnTiles; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }

protected:
    AbTilePrintJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                          std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                          std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationTiles> tiles,
                          std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    const std::shared_ptr<LocationTiles> i_lctnTiles;
    const std::shared_ptr<CutInfo> i_infCut;
};

// One tile.
class ReqTilePrint final : public AbTilePrintJobRequest, public IfTileRequest
{
public:
    static constexpr const char* PROGRESS_KEY = "TilePrn{0}-{1}";

    ReqTilePrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                 std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationTiles> tiles, std::shared_ptr<CutInfo> cut,
                 std::shared_ptr<AbPropOutPort> port, int copy, int copies, const QPoint& tile,
                 const QList<QPoint>& tilesOfRun);

    MethodKind getMethodKind() const override { return MethodKind::TilePrint; }
    QPoint getTileNumber() const override { return i_ptTile; }
    QList<QPoint> getTileNumbers() const override { return i_ptTile_v; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;

private:
    const QPoint i_ptTile;
    const QList<QPoint> i_ptTile_v;
};

} // namespace rip
