#pragma once

#include "rip/job/AbCopyRunRequest.h"
#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/IfTileRequest.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace rip {

class CommandPrint;
class CutInfo;
class XmlEnv;
class XmlLayout;
class XmlPrint;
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
    // Copy 1's row of the class (the layer prints make their own).
    std::shared_ptr<IfProgressRow> _newRow() const override;
    // The row of copy 1 is drawn apart from the request before it.
    virtual bool _isSeparate() const { return false; }
};

// What tells one print request from another: its kind, the pattern of its progress key, its
// row, what its location is called when it is missing and its call of the print library, with
// the cut information or without (the other is null). The rows are in PrintRequests.cpp.
template <class Location>
struct PrintCall
{
    using WithCut = int (CommandPrint::*)(const XmlEnv&, XmlLayout&, XmlPrint&, Location&, CutInfo&, AbPropOutPort&);
    using WithoutCut = int (CommandPrint::*)(const XmlEnv&, XmlLayout&, XmlPrint&, Location&, AbPropOutPort&);

    MethodKind kind;
    const char* progressKey;
    // The row of a layer print (else the row of a print).
    bool layerRow;
    // The row is drawn apart when an earlier request comes before it.
    bool apart;
    const char* location;
    WithCut withCut;
    WithoutCut withoutCut;
};

// A print request of one row of the call table.
template <class Location, const PrintCall<Location>& Call>
class ReqPrint final : public AbPrintRequestRows
{
public:
    ReqPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure, std::shared_ptr<AbMethodRequest> previous,
             std::shared_ptr<CommandPrint> binding, std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
             std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);
    // A call without cut information.
    ReqPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure, std::shared_ptr<AbMethodRequest> previous,
             std::shared_ptr<CommandPrint> binding, std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
             std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return Call.kind; }
    std::shared_ptr<Location> getLocation() const { return i_location; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }
    std::shared_ptr<AbPropOutPort> getPortProperty() const { return i_propPort; }

protected:
    QString _getProgressKey() const override;
    std::shared_ptr<IfProgressRow> _newRow() const override;
    int _callLibrary(CommandPrint& print) override;
    bool _isSeparate() const override { return Call.apart && i_bHadPrevious; }

private:
    const std::shared_ptr<Location> i_location;
    const std::shared_ptr<CutInfo> i_infCut;
    const bool i_bHadPrevious;
};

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

extern template class ReqPrint<LocationPages, printcalls::ColorPagesPrint>;
extern template class ReqPrint<LocationPages, printcalls::PageLayerPrint>;
extern template class ReqPrint<LocationPages, printcalls::AppPagesPrint>;
extern template class ReqPrint<LocationPages, printcalls::RipPagesPrint>;
extern template class ReqPrint<LocationPanel, printcalls::PanelPrint>;
extern template class ReqPrint<LocationJobs, printcalls::AnywherePrint>;
extern template class ReqPrint<LocationJobs, printcalls::JobLayerPrint>;
extern template class ReqPrint<LocationTiles, printcalls::TileAnywherePrint>;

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
