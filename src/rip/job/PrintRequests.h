#pragma once

#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/IfTileRequest.h"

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

// The print requests: one copy of a layout's RIP data sent through one CommandPrint binding.
// Copy 1 builds the run's one row (a copy counter told the number of copies); later copies
// find it under the same progress key and tell it their copy number. Only the main percent is
// shown. A library status is returned unchanged.
class AbPrintRequestRows : public AbPrintJobRequest
{
public:
    int execute() override;
    void notifyPercentChanged(int percent) override;

protected:
    using AbPrintJobRequest::AbPrintJobRequest;

    bool _setStart() override;
    // Copy 1's row of the class (the layer prints make their own).
    virtual std::shared_ptr<IfProgressRow> _newRow() const;
    void _initProgressContents() override;
    // The library call of the class with the documents fetched in order.
    virtual int _callLibrary(CommandPrint& print) = 0;
    // The row of copy 1 is drawn apart from the request before it.
    virtual bool _isSeparate() const { return false; }

    Rows i_rows;
};

class ReqColorPagesPrint : public AbPrintRequestRows
{
public:
    static constexpr const char* PROGRESS_KEY = "ColorPagesPrn{0}";

    ReqColorPagesPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                       std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                       std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                       std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::ColorPagesPrint; }
    std::shared_ptr<LocationPages> getLocation() const { return i_lctnPages; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }
    std::shared_ptr<AbPropOutPort> getPortProperty() const { return i_propPort; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;

    const std::shared_ptr<LocationPages> i_lctnPages;
    const std::shared_ptr<CutInfo> i_infCut;
};

// The print of a generated white or special-colour plate.
class ReqPageLayerPrint final : public ReqColorPagesPrint
{
public:
    ReqPageLayerPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                      std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                      std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                      std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::PageLayerPrint; }

protected:
    std::shared_ptr<IfProgressRow> _newRow() const override;
    int _callLibrary(CommandPrint& print) override;
};

class ReqAppPagesPrint final : public AbPrintRequestRows
{
public:
    static constexpr const char* PROGRESS_KEY = "AppPagesPrn{0}";

    ReqAppPagesPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                     std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                     std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                     std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::AppPagesPrint; }
    std::shared_ptr<LocationPages> getLocation() const { return i_lctnPages; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;

private:
    const std::shared_ptr<LocationPages> i_lctnPages;
};

class ReqRipPagesPrint final : public AbPrintRequestRows
{
public:
    static constexpr const char* PROGRESS_KEY = "RipPagesPrn{0}";

    ReqRipPagesPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                     std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                     std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                     std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::RipPagesPrint; }
    std::shared_ptr<LocationPages> getLocation() const { return i_lctnPages; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;

private:
    const std::shared_ptr<LocationPages> i_lctnPages;
};

class ReqPanelPrint final : public AbPrintRequestRows
{
public:
    static constexpr const char* PROGRESS_KEY = "PanelPrn{0}";

    ReqPanelPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                  std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                  std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPanel> panel,
                  std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::PanelPrint; }
    std::shared_ptr<LocationPanel> getLocation() const { return i_lctnPanel; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;

private:
    const std::shared_ptr<LocationPanel> i_lctnPanel;
};

// The jobs of a layout placed anywhere; its row is drawn apart after an earlier request.
class ReqAnywherePrint : public AbPrintRequestRows
{
public:
    static constexpr const char* PROGRESS_KEY = "AnywherePrn{0}";

    ReqAnywherePrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                     std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                     std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationJobs> jobs,
                     std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::AnywherePrint; }
    std::shared_ptr<LocationJobs> getLocation() const { return i_lctnJobs; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;
    bool _isSeparate() const override { return i_bHadPrevious; }

    const std::shared_ptr<LocationJobs> i_lctnJobs;
    const std::shared_ptr<CutInfo> i_infCut;
    const bool i_bHadPrevious;
};

class ReqJobLayerPrint final : public ReqAnywherePrint
{
public:
    ReqJobLayerPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                     std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                     std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationJobs> jobs,
                     std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::JobLayerPrint; }

protected:
    std::shared_ptr<IfProgressRow> _newRow() const override;
    int _callLibrary(CommandPrint& print) override;
};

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

// The tiles placed anywhere, printed as one set; drawn apart after an earlier request.
class ReqTileAnywherePrint final : public AbTilePrintJobRequest
{
public:
    static constexpr const char* PROGRESS_KEY = "TileAnywherePrn{0}";

    ReqTileAnywherePrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                         std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                         std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationTiles> tiles,
                         std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::TileAnywherePrint; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandPrint& print) override;
    bool _isSeparate() const override { return i_bHadPrevious; }

private:
    const bool i_bHadPrevious;
};

} // namespace rip
