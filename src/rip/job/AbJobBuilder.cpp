#include "rip/job/AbJobBuilder.h"

#include "rip/job/AbJobStructure.h"

namespace rip {

AbJobBuilder::Structure AbJobBuilder::buildAnywherePrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildAnywhereRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildAppPagesPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildAppPagesRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildAppRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorPagesCutOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorPagesPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorPagesPrint_Cut(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorPagesRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorPagesRIP_Print_Cut(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorRIPnPrint(const Job&, const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorRIPnPrint_Cut(const Job&, const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildColorRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildJobLayerPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildJobLayerRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildVxlPrint(const Job&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildPageLayerPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildPanelPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildPanelRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildPanelRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildRipPagesPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildRipPagesRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildRipRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildSpeciaLayerPrintOnly(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildSpecialGenerateRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildSpecialGenerateRIPnPrint(const Job&, const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildSpecialGenerateRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildSpool(int, const Job&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTileAnywherePrintOnly(const Layout&, int, const Key&, const Tiles&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTileAnywhereRIP_Print(const Layout&, int, const Key&, const Tiles&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTilePrintOnly(const Layout&, int, const Key&, const Tiles&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTileRIP_Print(const Layout&, int, const Key&, const Tiles&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTileRIPnPrint(const Job&, const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTileRIPnPrintOptimize(const Job&, const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildTileRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildWhiteGenerateRIP_Print(const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildWhiteGenerateRIPnPrint(const Job&, const Layout&, int, const Key&)
{
    return nullptr;
}

AbJobBuilder::Structure AbJobBuilder::buildWhiteGenerateRipOnly(const Job&, const Layout&, const Key&)
{
    return nullptr;
}

} // namespace rip
