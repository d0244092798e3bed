#pragma once

#include "rip/job/AbRipPrintJobStructure.h"

namespace rip {

// The RIP-and-print commands. Each plain class tells the role of the request kinds it takes;
// its Kiv classes, the ones the builder makes, add the traits of their command.

// RIP and print of a colour job's pages, with the cut variants.
class StrctColorPagesRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctColorPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// RIP, then a print per copy; a failed RIP removes the RIP data.
class StrctKivColorPagesRIP_Print final : public StrctColorPagesRIP_Print
{
public:
    StrctKivColorPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP, then a print and a cut per copy; a failed RIP removes the RIP data.
class StrctKivColorPagesRIP_Print_Cut final : public StrctColorPagesRIP_Print
{
public:
    StrctKivColorPagesRIP_Print_Cut(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of the cut data, then a print and a cut per copy; the RIP data stays.
class StrctKivColorPagesPrint_Cut final : public StrctColorPagesRIP_Print
{
public:
    StrctKivColorPagesPrint_Cut(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of the cut data, then a cut per copy; the RIP data stays.
class StrctKivColorPagesCutOnly final : public StrctColorPagesRIP_Print
{
public:
    StrctKivColorPagesCutOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of every job of a multi-job layout, then prints; a file-name row heads each job's rows.
class StrctAnywhereRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP removes that job's RIP data.
class StrctKivAnywhereRIP_Print final : public StrctAnywhereRIP_Print
{
public:
    StrctKivAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of every job of a layered layout, then layer prints; a file-name row heads each job's rows.
class StrctJobLayerRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctJobLayerRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP removes that job's RIP data.
class StrctKivJobLayerRIP_Print final : public StrctJobLayerRIP_Print
{
public:
    StrctKivJobLayerRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of a panelled job, then panel prints.
class StrctPanelRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctPanelRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP removes the RIP data.
class StrctKivPanelRIP_Print final : public StrctPanelRIP_Print
{
public:
    StrctKivPanelRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of an application-separation job, then prints.
class StrctAppPagesRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctAppPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP removes the RIP data.
class StrctKivAppPagesRIP_Print final : public StrctAppPagesRIP_Print
{
public:
    StrctKivAppPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of a RIP-separation job, then prints.
class StrctRipPagesRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctRipPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP removes the RIP data.
class StrctKivRipPagesRIP_Print final : public StrctRipPagesRIP_Print
{
public:
    StrctKivRipPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP of a generated white or special-colour plate, then layer prints; the plate has one page.
class StrctWhiteGenerateRIP_Print : public AbRipPrintJobStructure
{
protected:
    StrctWhiteGenerateRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
    // Every job's RIP pages become the single page 1 before its RIP document is saved.
    bool _updateRipInfo() override;
};

// A failed RIP removes the RIP data.
class StrctKivWhiteGenerateRIP_Print final : public StrctWhiteGenerateRIP_Print
{
public:
    StrctKivWhiteGenerateRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP and print at once of a colour job, one step per copy, with the cut variant.
class StrctColorRIPnPrint : public AbRipPrintJobStructure
{
protected:
    StrctColorRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP-and-print step removes the RIP data.
class StrctKivColorRIPnPrint final : public StrctColorRIPnPrint
{
public:
    StrctKivColorRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// A RIP-and-print step and a cut per copy; a failed RIP-and-print step removes the RIP data.
class StrctKivColorRIPnPrint_Cut final : public StrctColorRIPnPrint
{
public:
    StrctKivColorRIPnPrint_Cut(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

// RIP and print at once of a generated plate, one step per copy.
class StrctWhiteGenerateRIPnPrint : public AbRipPrintJobStructure
{
protected:
    StrctWhiteGenerateRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);
    static Role role(MethodKind kind);
};

// A failed RIP-and-print step removes the RIP data.
class StrctKivWhiteGenerateRIPnPrint final : public StrctWhiteGenerateRIPnPrint
{
public:
    StrctKivWhiteGenerateRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);
};

} // namespace rip
