/*
 * Configures the tile job structures: each plain class hands its base a role function and two
 * flags, and adds no steps of its own. The role function maps a request kind to the part it plays
 * in that command, with Role::None for kinds the command does not use. The Kiv classes fix the
 * choice to remove RIP data, which the plain RIP classes leave to their caller.
 */
#include "rip/job/TileStructures.h"

namespace rip {

// The name role resolves to this class's own static function, so the base gets the right mapping
// as a plain pointer, without a virtual call during construction. The first flag is true in the
// classes whose mapping includes a RIP role and false in the print-only ones.
StrctTileRipOnly::StrctTileRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData)
    : AbTileJobStructure(printerNo, key, std::move(job), std::move(layout), Traits{&role, true, removeRipData})
{
}

AbTileJobStructure::Role StrctTileRipOnly::role(MethodKind kind)
{
    if (kind == MethodKind::KivTileRip)
        return Role::TileRip;
    // A tile print request, for example, has no part in this command and ends here.
    return Role::None;
}

StrctKivTileRipOnly::StrctKivTileRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
    : StrctTileRipOnly(printerNo, key, std::move(job), std::move(layout), true)
{
}

StrctTileRIP_Print::StrctTileRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData)
    : AbTilePrintJobStructure(printerNo, key, std::move(job), std::move(layout), Traits{&role, true, removeRipData})
{
}

// Takes the plain tile print; a TileAnywherePrint request gets Role::None here and belongs to the
// Anywhere variants.
AbTileJobStructure::Role StrctTileRIP_Print::role(MethodKind kind)
{
    if (kind == MethodKind::KivTileRip)
        return Role::TileRip;
    if (kind == MethodKind::TilePrint)
        return Role::TilePrint;
    return Role::None;
}

StrctKivTileRIP_Print::StrctKivTileRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
    : StrctTileRIP_Print(printerNo, key, std::move(job), std::move(layout), true)
{
}

StrctTileAnywhereRIP_Print::StrctTileAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData)
    : AbTilePrintJobStructure(printerNo, key, std::move(job), std::move(layout), Traits{&role, true, removeRipData})
{
}

// The counterpart for TileAnywherePrint: a plain TilePrint gets Role::None here.
AbTileJobStructure::Role StrctTileAnywhereRIP_Print::role(MethodKind kind)
{
    if (kind == MethodKind::KivTileRip)
        return Role::TileRip;
    if (kind == MethodKind::TileAnywherePrint)
        return Role::TileAnywhere;
    return Role::None;
}

StrctKivTileAnywhereRIP_Print::StrctKivTileAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
    : StrctTileAnywhereRIP_Print(printerNo, key, std::move(job), std::move(layout), true)
{
}

StrctTileRIPnPrint::StrctTileRIPnPrint(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData)
    : AbTilePrintJobStructure(printerNo, key, std::move(job), std::move(layout), Traits{&role, true, removeRipData})
{
}

// The RIP arrives as a combined RIP-and-print request, so a separate KivTileRip gets Role::None.
// Plain tile prints are still accepted beside it.
AbTileJobStructure::Role StrctTileRIPnPrint::role(MethodKind kind)
{
    if (kind == MethodKind::KivTileRipPrint)
        return Role::TileRipPrint;
    if (kind == MethodKind::TilePrint)
        return Role::TilePrint;
    return Role::None;
}

StrctKivTileRIPnPrint::StrctKivTileRIPnPrint(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
    : StrctTileRIPnPrint(printerNo, key, std::move(job), std::move(layout), true)
{
}

// With no RIP role in the mapping, both flags are fixed to false and the constructor offers no
// choice about removing RIP data.
StrctTilePrintOnly::StrctTilePrintOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
    : AbTilePrintJobStructure(printerNo, key, std::move(job), std::move(layout), Traits{&role, false, false})
{
}

AbTileJobStructure::Role StrctTilePrintOnly::role(MethodKind kind)
{
    if (kind == MethodKind::TilePrint)
        return Role::TilePrint;
    return Role::None;
}

StrctTileAnywherePrintOnly::StrctTileAnywherePrintOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout)
    : AbTilePrintJobStructure(printerNo, key, std::move(job), std::move(layout), Traits{&role, false, false})
{
}

// Accepts just the Anywhere print; RIP requests and plain tile prints both map to Role::None.
AbTileJobStructure::Role StrctTileAnywherePrintOnly::role(MethodKind kind)
{
    if (kind == MethodKind::TileAnywherePrint)
        return Role::TileAnywhere;
    return Role::None;
}

} // namespace rip
