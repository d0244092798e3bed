#pragma once

#include <QDateTime>

#include <memory>

namespace rip {

class AbJobStructure;
class JobDir;
class LayoutDir;
class LocationTiles;

// The job builder: turns one job command into a job structure ready to run (its requests in
// chain order, each with its own engine binding), or null when the command cannot be built.
// It starts nothing; the job controller enters the structure and queues it. The builder the
// job controller uses is the one ClassUtil::getJobBuilderInstance() answers.
//
// Every build of this base answers null; the concrete builder supplies them.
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
    AbJobBuilder() = default;
};

} // namespace rip
