#pragma once

#include "rip/job/AbTileJobStructure.h"

namespace rip {

// The tile commands. The plain classes tell the role of the request kinds they take (those that
// rip save the layout document at a success and at a cancel); their Kiv classes are built.

// RIP of the chosen tiles.
class StrctTileRipOnly : public AbTileJobStructure
{
protected:
    StrctTileRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData);
    static Role role(MethodKind kind);
};

// A failed or cancelled RIP removes the RIP data.
class StrctKivTileRipOnly final : public StrctTileRipOnly
{
public:
    StrctKivTileRipOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// RIP and print of the chosen tiles.
class StrctTileRIP_Print : public AbTilePrintJobStructure
{
protected:
    StrctTileRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData);
    static Role role(MethodKind kind);
};

// The RIP data is removed unless a tile print ended the structure.
class StrctKivTileRIP_Print final : public StrctTileRIP_Print
{
public:
    StrctKivTileRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// RIP of the chosen tiles, then prints of them in free locations.
class StrctTileAnywhereRIP_Print : public AbTilePrintJobStructure
{
protected:
    StrctTileAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData);
    static Role role(MethodKind kind);
};

// The RIP data is removed unless the print ended the structure.
class StrctKivTileAnywhereRIP_Print final : public StrctTileAnywhereRIP_Print
{
public:
    StrctKivTileAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// RIP and print at once of the chosen tiles, with further prints.
class StrctTileRIPnPrint : public AbTilePrintJobStructure
{
protected:
    StrctTileRIPnPrint(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout, bool removeRipData);
    static Role role(MethodKind kind);
};

// The RIP data is removed unless a tile print ended the structure.
class StrctKivTileRIPnPrint final : public StrctTileRIPnPrint
{
public:
    StrctKivTileRIPnPrint(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);
};

// Prints of the chosen tiles; the RIP data stays.
class StrctTilePrintOnly final : public AbTilePrintJobStructure
{
public:
    StrctTilePrintOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Prints of the chosen tiles in free locations; the RIP data stays.
class StrctTileAnywherePrintOnly final : public AbTilePrintJobStructure
{
public:
    StrctTileAnywherePrintOnly(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

} // namespace rip
