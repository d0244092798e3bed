#pragma once

#include "rip/job/AbPrintJobStructure.h"
#include "rip/job/AbRipJobStructure.h"
#include "rip/job/AbRipPrintJobStructure.h"
#include "rip/job/AbTileJobStructure.h"

#include <utility>

namespace rip {

// A command structure: the behaviour of its base with the traits of its row below. Each row
// gives the command its own type, so the builder makes it and the job list tells it apart.
template <class Base, const auto& Row>
class CommandStructure final : public Base
{
public:
    template <class... Args>
    CommandStructure(int printerNo, const AbJobStructure::Key& key, Args&&... args)
        : Base(printerNo, key, std::forward<Args>(args)..., Row)
    {
    }
};

namespace commandrows {
using K = MethodKind;
using namespace MethodKinds;
} // namespace commandrows

// One row per command: its name, its base and its traits (the base's Traits, in the order of
// the column heads). A command's name is its type.
#define TOVRA_COMMAND(NAME, BASE, ...)                                                                                   \
    namespace commandrows {                                                                                            \
    inline constexpr BASE::Traits NAME{__VA_ARGS__};                                                                   \
    }                                                                                                                  \
    using NAME = CommandStructure<BASE, commandrows::NAME>

// RIP only: one job of a layout. Built by (printerNo, key, job, layout).
//                                                                          RIP kinds              one page
TOVRA_COMMAND(StrctKivColorRipOnly,         AbRipJobStructure, /* StrctColorRipOnly */         COLOR_RIP,              false);
TOVRA_COMMAND(StrctKivAppRipOnly,           AbRipJobStructure, /* StrctAppRipOnly */           {K::KivAppRip},         false);
TOVRA_COMMAND(StrctKivRipRipOnly,           AbRipJobStructure, /* StrctRipRipOnly */           {K::KivRipRip},         false);
TOVRA_COMMAND(StrctKivPanelRipOnly,         AbRipJobStructure, /* StrctPanelRipOnly */         COLOR_RIP,              false);
TOVRA_COMMAND(StrctKivWhiteGenerateRipOnly, AbRipJobStructure, /* StrctWhiteGenerateRipOnly */ {K::KivWhiteGenerateRip}, true);

// Prints of RIP data, one per copy; the RIP data stays. Built by (printerNo, key, layout).
//                                                              roles: {RIP, RIP-and-print, print, layer, cut}
TOVRA_COMMAND(StrctColorPagesPrintOnly, AbPrintJobStructure, {{}, {}, COLOR_PAGES_PRINT, {}, {}});
TOVRA_COMMAND(StrctAnywherePrintOnly,   AbPrintJobStructure, {{}, {}, ANYWHERE_PRINT, {}, {}});
TOVRA_COMMAND(StrctAppPagesPrintOnly,   AbPrintJobStructure, {{}, {}, {K::AppPagesPrint}, {}, {}});
TOVRA_COMMAND(StrctRipPagesPrintOnly,   AbPrintJobStructure, {{}, {}, {K::RipPagesPrint}, {}, {}});
TOVRA_COMMAND(StrctPanelPrintOnly,      AbPrintJobStructure, {{}, {}, {K::PanelPrint}, {}, {}});
TOVRA_COMMAND(StrctJobLayerPrintOnly,   AbPrintJobStructure, {{}, {}, {}, {K::JobLayerPrint}, {}});
TOVRA_COMMAND(StrctPageLayerPrintOnly,  AbPrintJobStructure, {{}, {}, {}, {K::PageLayerPrint}, {}});

// RIP and print. Built by (printerNo, key, layout). The roles of the two plain commands that
// several rows share:
namespace commandrows {
inline constexpr AbPrintJobStructure::Roles StrctColorPagesRIP_Print{COLOR_RIP, {}, COLOR_PAGES_PRINT, {}, {K::ColorPagesCut}};
inline constexpr AbPrintJobStructure::Roles StrctColorRIPnPrint{{}, COLOR_RIP_PRINT, COLOR_PAGES_PRINT, {}, {K::ColorPagesCut}};
} // namespace commandrows
//                                                                   roles                                                      cut follows cut only remove RIP data headings one page
TOVRA_COMMAND(StrctKivColorPagesRIP_Print,     AbRipPrintJobStructure, StrctColorPagesRIP_Print,                                   false, false, true,  false, false);
TOVRA_COMMAND(StrctKivColorPagesRIP_Print_Cut, AbRipPrintJobStructure, StrctColorPagesRIP_Print,                                   true,  false, true,  false, false);
TOVRA_COMMAND(StrctKivColorPagesPrint_Cut,     AbRipPrintJobStructure, StrctColorPagesRIP_Print,                                   true,  false, false, false, false);
TOVRA_COMMAND(StrctKivColorPagesCutOnly,       AbRipPrintJobStructure, StrctColorPagesRIP_Print,                                   false, true,  false, false, false);
TOVRA_COMMAND(StrctKivAnywhereRIP_Print,       AbRipPrintJobStructure, /* StrctAnywhereRIP_Print */ {COLOR_RIP, {}, ANYWHERE_PRINT, {}, {}}, false, false, true, true, false);
TOVRA_COMMAND(StrctKivJobLayerRIP_Print,       AbRipPrintJobStructure, /* StrctJobLayerRIP_Print */ {COLOR_RIP, {}, {}, {K::JobLayerPrint}, {}}, false, false, true, true, false);
TOVRA_COMMAND(StrctKivPanelRIP_Print,          AbRipPrintJobStructure, /* StrctPanelRIP_Print */ {COLOR_RIP, {}, {K::PanelPrint}, {}, {}}, false, false, true, false, false);
TOVRA_COMMAND(StrctKivAppPagesRIP_Print,       AbRipPrintJobStructure, /* StrctAppPagesRIP_Print */ {{K::KivAppRip}, {}, {K::AppPagesPrint}, {}, {}}, false, false, true, false, false);
TOVRA_COMMAND(StrctKivRipPagesRIP_Print,       AbRipPrintJobStructure, /* StrctRipPagesRIP_Print */ {{K::KivRipRip}, {}, {K::RipPagesPrint}, {}, {}}, false, false, true, false, false);
TOVRA_COMMAND(StrctKivWhiteGenerateRIP_Print,  AbRipPrintJobStructure, /* StrctWhiteGenerateRIP_Print */ {{K::KivWhiteGenerateRip}, {}, {}, {K::PageLayerPrint}, {}}, false, false, true, false, true);
TOVRA_COMMAND(StrctKivColorRIPnPrint,          AbRipPrintJobStructure, StrctColorRIPnPrint,                                        false, false, true,  false, false);
TOVRA_COMMAND(StrctKivColorRIPnPrint_Cut,      AbRipPrintJobStructure, StrctColorRIPnPrint,                                        true,  false, true,  false, false);
TOVRA_COMMAND(StrctKivWhiteGenerateRIPnPrint,  AbRipPrintJobStructure, /* StrctWhiteGenerateRIPnPrint */ {{}, {K::KivWhiteGenerateRipPrint}, {}, {K::PageLayerPrint}, {}}, false, false, true, false, false);

// Tiles: the chosen tiles of one job. Built by (printerNo, key, job, layout).
//                                                                       roles: {tile RIP, tile print, tile RIP-and-print, free-location print}  save layout remove RIP data
TOVRA_COMMAND(StrctKivTileRipOnly,           AbTileJobStructure,      /* StrctTileRipOnly */           {{K::KivTileRip}, {}, {}, {}},                     true,  true);
TOVRA_COMMAND(StrctKivTileRIP_Print,         AbTilePrintJobStructure, /* StrctTileRIP_Print */         {{K::KivTileRip}, {K::TilePrint}, {}, {}},         true,  true);
TOVRA_COMMAND(StrctKivTileAnywhereRIP_Print, AbTilePrintJobStructure, /* StrctTileAnywhereRIP_Print */ {{K::KivTileRip}, {}, {}, {K::TileAnywherePrint}}, true,  true);
TOVRA_COMMAND(StrctKivTileRIPnPrint,         AbTilePrintJobStructure, /* StrctTileRIPnPrint */         {{}, {K::TilePrint}, {K::KivTileRipPrint}, {}},    true,  true);
TOVRA_COMMAND(StrctTilePrintOnly,            AbTilePrintJobStructure,                                  {{}, {K::TilePrint}, {}, {}},                      false, false);
TOVRA_COMMAND(StrctTileAnywherePrintOnly,    AbTilePrintJobStructure,                                  {{}, {}, {}, {K::TileAnywherePrint}},              false, false);

#undef TOVRA_COMMAND

} // namespace rip
