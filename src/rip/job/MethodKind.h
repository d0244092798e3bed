#pragma once

#include <cstdint>
#include <initializer_list>

namespace rip {

// The kind of step a method request performs. Every request class answers its own kind; the
// channeler routes by it and the job structures choose their start and finish hooks by it.
// A kind names one request class; where a class has subclasses (a white-plate RIP is a colour
// RIP, a layer print a pages or anywhere print) the predicates below take the family together.
enum class MethodKind {
    Other,                    // a program-side step, or an engine step outside the routing table
    KivPreRip,                // ReqKivPreRip
    PsAnalyze,                // ReqPsAnalyze
    InspectBmf,               // ReqInspectBmf
    KivColorRip,              // ReqKivColorRip
    KivWhiteGenerateRip,      // ReqKivWhiteGenerateRip (a ReqKivColorRip)
    KivAppRip,                // ReqKivAppRip
    KivRipRip,                // ReqKivRipRip
    KivTileRip,               // ReqKivTileRip
    KivColorRipPrint,         // ReqKivColorRipPrint
    KivWhiteGenerateRipPrint, // ReqKivWhiteGenerateRipPrint (a ReqKivColorRipPrint)
    KivTileRipPrint,          // ReqKivTileRipPrint
    ColorPagesPrint,          // ReqColorPagesPrint
    PageLayerPrint,           // ReqPageLayerPrint (a ReqColorPagesPrint)
    AppPagesPrint,            // ReqAppPagesPrint
    RipPagesPrint,            // ReqRipPagesPrint
    PanelPrint,               // ReqPanelPrint
    AnywherePrint,            // ReqAnywherePrint
    JobLayerPrint,            // ReqJobLayerPrint (a ReqAnywherePrint)
    TilePrint,                // ReqTilePrint
    TileAnywherePrint,        // ReqTileAnywherePrint
    ColorPagesCut,            // ReqColorPagesCut
    VxlPrint,                 // ReqVxlPrint
};

// A set of request kinds, written as the list of its kinds.
class MethodKindSet
{
public:
    constexpr MethodKindSet() = default;
    constexpr MethodKindSet(std::initializer_list<MethodKind> kinds)
    {
        for (const MethodKind k : kinds)
            i_bits |= bit(k);
    }
    constexpr bool contains(MethodKind k) const { return (i_bits & bit(k)) != 0; }

private:
    static constexpr std::uint32_t bit(MethodKind k) { return std::uint32_t(1) << unsigned(k); }
    std::uint32_t i_bits = 0;
};

namespace MethodKinds {

// ReqKivColorRip and its white-plate subclass.
inline constexpr MethodKindSet COLOR_RIP{MethodKind::KivColorRip, MethodKind::KivWhiteGenerateRip};
// ReqKivColorRipPrint and its white-plate subclass.
inline constexpr MethodKindSet COLOR_RIP_PRINT{MethodKind::KivColorRipPrint, MethodKind::KivWhiteGenerateRipPrint};
// ReqColorPagesPrint and its page-layer subclass.
inline constexpr MethodKindSet COLOR_PAGES_PRINT{MethodKind::ColorPagesPrint, MethodKind::PageLayerPrint};
// ReqAnywherePrint and its job-layer subclass.
inline constexpr MethodKindSet ANYWHERE_PRINT{MethodKind::AnywherePrint, MethodKind::JobLayerPrint};

constexpr bool isColorRip(MethodKind k)
{
    return COLOR_RIP.contains(k);
}

constexpr bool isColorRipPrint(MethodKind k)
{
    return COLOR_RIP_PRINT.contains(k);
}

constexpr bool isColorPagesPrint(MethodKind k)
{
    return COLOR_PAGES_PRINT.contains(k);
}

constexpr bool isAnywherePrint(MethodKind k)
{
    return ANYWHERE_PRINT.contains(k);
}

// The RIP steps of a printer (they run under the RIP permit).
constexpr bool isRip(MethodKind k)
{
    return isColorRip(k) || k == MethodKind::KivTileRip || k == MethodKind::KivRipRip
        || k == MethodKind::KivAppRip;
}
// The RIP-and-print-at-once steps (always on the printer's RIP-and-print channel).
constexpr bool isRipPrint(MethodKind k)
{
    return isColorRipPrint(k) || k == MethodKind::KivTileRipPrint;
}
// The print steps of a printer: printing of RIP data, cutting and printer-data printing.
constexpr bool isPrint(MethodKind k)
{
    return isAnywherePrint(k) || isColorPagesPrint(k) || k == MethodKind::TilePrint
        || k == MethodKind::TileAnywherePrint || k == MethodKind::PanelPrint
        || k == MethodKind::RipPagesPrint || k == MethodKind::AppPagesPrint
        || k == MethodKind::ColorPagesCut || k == MethodKind::VxlPrint;
}

} // namespace MethodKinds

} // namespace rip
