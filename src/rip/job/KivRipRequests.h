#pragma once

#include "rip/job/AbIntakeRequest.h"
#include "rip/job/AbRipJobRequest.h"
#include "rip/job/AbTileJobRequest.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace rip {

class AbLocation;
class AbPropOutPort;
class CutInfo;
class JobDir;
class KivRip;
class LayoutDir;
class LocationPages;
class LocationTiles;
class XmlEdit;
class XmlEnv;
class XmlLayout;
class XmlPrint;
class XmlRip;
class XmlSpool;

// The requests that drive the RIP engine through one KivRip binding each: they gather the
// job's documents, call one engine operation, turn the engine's progress into progress rows
// and job statuses, and report their end. They write no file themselves.
//
// Rows: 0 is the read row; 1 the pre-RIP, render or RIP-and-print row; the colour RIPs may
// have a cut-data row. The phase (the active row) starts at 0 and changes only on the
// engine's reports of the one call that runs:
//  - read percent: below 100 shown only when above the row's value; 100 shown only when it
//    can be the end of the reading (see each class), so a multi-page job's read row reaches
//    100 on its last page;
//  - main percent: the first one above 0 outside phase 1 makes phase 1, starts row 1 and sets
//    the running status (12 pre-RIP, 31 rendering, 35 RIP and print); then it is shown;
//  - cut-data percent: the same with the cut-data row and status 39.

// The course the pre-RIP and the RIPs of a job's pages share: the read row starts with the
// step and is complete at its end, and the read percent is shown as above; the engine call is
// the class's. Base is the request's base class.
template <class Base>
class AbKivReadRequest : public Base
{
public:
    int execute() override;
    void notifyReadPercentChanged(int percent) override;

protected:
    using Base::Base;

    bool _setStart() override;
    void _setFinish(int result) override;
    virtual int _callEngine() = 0;
    // The pre-read takes 100 only near the row's value; a page RIP's read also on the last page.
    virtual bool _isPreRead() const { return false; }

    int i_idxPhase = 0;
    AbMethodRequest::Rows i_rows;
};

extern template class AbKivReadRequest<AbIntakeRequest>;
extern template class AbKivReadRequest<AbRipJobRequest>;

// The pre-RIP of a newly spooled job: rows pre-read and pre-RIP.
class ReqKivPreRip final : public AbKivReadRequest<AbIntakeRequest>
{
public:
    static constexpr int IDX_READ = 0;
    static constexpr int IDX_PRE_RIP = 1;
    static constexpr int MAX_PROGRESS = 2;
    static constexpr const char* PROGRESS_KEY = "KivPreRIP{0}";

    ReqKivPreRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                 std::shared_ptr<JobDir> job);

    MethodKind getMethodKind() const override { return MethodKind::KivPreRip; }

    void notifyPageChanged(int page) override;
    void notifyPercentChanged(int percent) override;

protected:
    QString _getProgressKey() const override;
    void _initProgressContents() override;
    int _callEngine() override;
    bool _isPreRead() const override { return true; }

private:
    void _changeJobStatus(int status);
};

// The RIPs of a job's pages: a page change goes to the row of the phase.
class AbKivPageRipRequest : public AbKivReadRequest<AbRipJobRequest>
{
public:
    void notifyPageChanged(int page) override;

protected:
    AbKivPageRipRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                        std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                        std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job);
};

// The RIP of a colour job's pages (or its panel): rows read and render, and by the cut mode
// a cut-data row (mode 1 after render, mode 2 in its place).
class ReqKivColorRip : public AbKivPageRipRequest
{
public:
    static constexpr int IDX_READ = 0;
    static constexpr int IDX_RENDER = 1;
    static constexpr int MAX_PROGRESS = 2;
    static constexpr const char* PROGRESS_KEY = "KivColorRIP{0}";

    ReqKivColorRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location,
                   std::shared_ptr<CutInfo> cut);

    MethodKind getMethodKind() const override { return MethodKind::KivColorRip; }
    std::shared_ptr<AbLocation> getLocation() const { return i_lctn; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }

    void notifyCutDataPercentChanged(int percent) override;
    void notifyPercentChanged(int percent) override;

protected:
    struct Plain {};
    // For the white-plate RIP: builds its own rows.
    ReqKivColorRip(Plain, int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<AbLocation> location,
                   std::shared_ptr<CutInfo> cut);

    QString _getProgressKey() const override;
    void _initProgressContents() override;
    // The engine call (the white-plate RIP calls its own operation).
    int _callEngine() override;
    void _takeRows();

    const std::shared_ptr<AbLocation> i_lctn;
    const std::shared_ptr<CutInfo> i_infCut;
    const int i_nmCutMode;
    int i_idxCutData = -1;
};

// The RIP of a generated white or special-colour plate: rows read and render, whose page
// total is the number of plates.
class ReqKivWhiteGenerateRip final : public ReqKivColorRip
{
public:
    ReqKivWhiteGenerateRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                           std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                           std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                           std::shared_ptr<LocationPages> pages, std::shared_ptr<CutInfo> cut);

    MethodKind getMethodKind() const override { return MethodKind::KivWhiteGenerateRip; }

protected:
    void _initProgressContents() override;
    int _callEngine() override;
};

// RIP and print of a colour job in one pass: rows read and RIP-and-print (page counters),
// a cut-data row when the cut mode is not 0. A print request.
class ReqKivColorRipPrint : public AbKivPageRipRequest
{
public:
    static constexpr int IDX_READ = 0;
    static constexpr int IDX_RIPnPRN = 1;
    static constexpr int IDX_CUT_DATA = 2;
    static constexpr int MAX_PROGRESS = 2;
    static constexpr const char* PROGRESS_KEY = "KivColorRIPnPrn{0}";

    ReqKivColorRipPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                        std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                        std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                        std::shared_ptr<LocationPages> pages, std::shared_ptr<CutInfo> cut,
                        std::shared_ptr<AbPropOutPort> port);

    MethodKind getMethodKind() const override { return MethodKind::KivColorRipPrint; }
    std::shared_ptr<AbPropOutPort> getPortProperty() const { return i_propPort; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }
    std::shared_ptr<LocationPages> getLocation() const { return i_lctnPages; }

    void notifyCutDataPercentChanged(int percent) override;
    void notifyPercentChanged(int percent) override;

protected:
    QString _getProgressKey() const override;
    void _initProgressContents() override;
    int _callEngine() override;

    const std::shared_ptr<LocationPages> i_lctnPages;
    const std::shared_ptr<CutInfo> i_infCut;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_nmCutMode;
};

// RIP and print of a generated plate in one pass.
class ReqKivWhiteGenerateRipPrint final : public ReqKivColorRipPrint
{
public:
    using ReqKivColorRipPrint::ReqKivColorRipPrint;
    MethodKind getMethodKind() const override { return MethodKind::KivWhiteGenerateRipPrint; }

protected:
    int _callEngine() override;
};

// What tells one separation RIP from another: its kind, the pattern of its progress key, the
// engine operation it calls, and whether its render row counts the job's pages against their
// total. The rows are in KivRipRequests.cpp.
struct SeparationRipKind
{
    using Operation = int (KivRip::*)(const XmlEnv&, const XmlSpool&, XmlRip&, XmlLayout&, XmlPrint&, const XmlEdit&,
                                      LocationPages&);

    MethodKind kind;
    const char* progressKey;
    Operation operation;
    bool pageTotal;
};

// The RIP of a separation job of one row of the table: rows read and render, the render row
// with a page counter.
template <const SeparationRipKind& Kind>
class ReqKivSeparationRip final : public AbKivPageRipRequest
{
public:
    static constexpr int IDX_READ = 0;
    static constexpr int IDX_RENDER = 1;
    static constexpr int MAX_PROGRESS = 2;

    ReqKivSeparationRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                        std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                        std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                        std::shared_ptr<LocationPages> pages);

    MethodKind getMethodKind() const override { return Kind.kind; }
    std::shared_ptr<LocationPages> getLocation() const { return i_lctnPages; }

    void notifyPageChanged(int page) override;
    void notifyPercentChanged(int percent) override;

protected:
    QString _getProgressKey() const override;
    void _initProgressContents() override;
    int _callEngine() override;

private:
    const std::shared_ptr<LocationPages> i_lctnPages;
};

// What tells the tile RIP from the tile RIP and print: its kind, the pattern of its progress
// key ("{0}" the tile's column, "{1}" its row) and its engine operation, which rips the tile
// into the tile's own RIP document or prints it while it rasterises (the other is null). The
// rows are in KivRipRequests.cpp.
struct TileRipKind
{
    using Rip = int (KivRip::*)(const XmlEnv&, const XmlSpool&, XmlRip&, XmlLayout&, XmlPrint&, const XmlEdit&,
                                LocationTiles&, CutInfo&, int x, int y);
    using RipPrint = int (KivRip::*)(const XmlEnv&, const XmlSpool&, XmlLayout&, XmlPrint&, const XmlEdit&,
                                     LocationTiles&, CutInfo&, AbPropOutPort&, int x, int y);

    MethodKind kind;
    const char* progressKey;
    Rip rip;
    RipPrint ripPrint;
};

// One tile of a row of the table: rows read and render (or RIP and print); every read percent
// is shown and the second row starts when reading reaches 100; the read row keeps its last
// value at the end. The RIP and print is a print request for one copy of a run: copy 1 builds
// the rows (copy counters when there is more than one copy) and later copies report to them.
template <const TileRipKind& Kind>
class ReqKivTile final : public AbTileJobRequest
{
public:
    static constexpr int IDX_READ = 0;
    static constexpr int IDX_RENDER = 1;
    static constexpr int IDX_RIPnPRN = 1;
    static constexpr int MAX_PROGRESS = 2;

    // The RIP of the tile.
    ReqKivTile(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
               std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
               std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<LocationTiles> tiles,
               std::shared_ptr<CutInfo> cut, const QPoint& tile, const QList<QPoint>& ripTiles);
    // The RIP and print of one copy of the tile.
    ReqKivTile(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
               std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
               std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job, std::shared_ptr<LocationTiles> tiles,
               std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies,
               const QPoint& tile, const QList<QPoint>& tilesOfRun);

    int execute() override;
    MethodKind getMethodKind() const override { return Kind.kind; }
    bool isLastPrint() const { return i_curPrint == i_nPrints; }
    int getPrintNumber() const { return i_curPrint; }
    int getPrintCount() const { return i_nPrints; }
    std::shared_ptr<AbPropOutPort> getPortProperty() const { return i_propPort; }
    std::shared_ptr<LocationTiles> getLocation() const { return i_lctnTiles; }

    void notifyPercentChanged(int percent) override;
    void notifyReadPercentChanged(int percent) override;

protected:
    QString _getProgressKey() const override;
    void _initProgressContents() override;
    bool _setStart() override;

private:
    const std::shared_ptr<LocationTiles> i_lctnTiles;
    const std::shared_ptr<CutInfo> i_infCut;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_curPrint;
    const int i_nPrints;
    int i_idxPhase = IDX_READ;
    Rows i_rows;
};

// The rows of the two tables.
namespace kivrips {
extern const SeparationRipKind AppRip;
extern const SeparationRipKind RipRip;
extern const TileRipKind TileRip;
extern const TileRipKind TileRipPrint;
} // namespace kivrips

// The RIP of an application-separation job: the render row counts against the job's page total.
using ReqKivAppRip = ReqKivSeparationRip<kivrips::AppRip>;
// The RIP of a RIP-separation job: a page counter without total.
using ReqKivRipRip = ReqKivSeparationRip<kivrips::RipRip>;
// The RIP of one tile into the tile's own RIP document: rows without counters.
using ReqKivTileRip = ReqKivTile<kivrips::TileRip>;
// RIP and print of one copy of one tile in one pass.
using ReqKivTileRipPrint = ReqKivTile<kivrips::TileRipPrint>;

extern template class ReqKivSeparationRip<kivrips::AppRip>;
extern template class ReqKivSeparationRip<kivrips::RipRip>;
extern template class ReqKivTile<kivrips::TileRip>;
extern template class ReqKivTile<kivrips::TileRipPrint>;

} // namespace rip
