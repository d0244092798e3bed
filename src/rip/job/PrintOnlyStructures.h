#pragma once

#include "rip/job/AbPrintJobStructure.h"

namespace rip {

// The print-only commands: prints (or layer prints) of RIP data, one per copy; the RIP data stays.

// Prints of a colour job's pages.
class StrctColorPagesPrintOnly final : public AbPrintJobStructure
{
public:
    StrctColorPagesPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Prints of a multi-job layout.
class StrctAnywherePrintOnly final : public AbPrintJobStructure
{
public:
    StrctAnywherePrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Prints of an application-separation job.
class StrctAppPagesPrintOnly final : public AbPrintJobStructure
{
public:
    StrctAppPagesPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Prints of a RIP-separation job.
class StrctRipPagesPrintOnly final : public AbPrintJobStructure
{
public:
    StrctRipPagesPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Prints of a panelled job.
class StrctPanelPrintOnly final : public AbPrintJobStructure
{
public:
    StrctPanelPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Layer prints of a layered layout.
class StrctJobLayerPrintOnly final : public AbPrintJobStructure
{
public:
    StrctJobLayerPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

// Layer prints of a job's white or special-colour plate.
class StrctPageLayerPrintOnly final : public AbPrintJobStructure
{
public:
    StrctPageLayerPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout);

private:
    static Role role(MethodKind kind);
};

} // namespace rip
