/*
 * Sets up job structures whose role functions recognise print kinds alone, with no RIP or cut step
 * among them. Each constructor passes the printer, key and layout to the base, together with a
 * Traits that holds the class's own role function and four flags, all false. The structures
 * therefore differ here in that function alone, which maps the kind of a request to Role::Print,
 * Role::Layer or Role::None.
 */
#include "rip/job/PrintOnlyStructures.h"

namespace rip {

// role is static, so its address is a plain function pointer that can be handed over before the
// base part of the object exists.
StrctColorPagesPrintOnly::StrctColorPagesPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

// Accepts the whole colour pages family, so PageLayerPrint counts as Role::Print here, while
// StrctPageLayerPrintOnly gives the same kind Role::Layer.
AbPrintJobStructure::Role StrctColorPagesPrintOnly::role(MethodKind kind)
{
    if (MethodKinds::isColorPagesPrint(kind))
        return Role::Print;
    return Role::None;
}

StrctAnywherePrintOnly::StrctAnywherePrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

AbPrintJobStructure::Role StrctAnywherePrintOnly::role(MethodKind kind)
{
    // The family test also lets JobLayerPrint through, as Role::Print.
    if (MethodKinds::isAnywherePrint(kind))
        return Role::Print;
    return Role::None;
}

StrctAppPagesPrintOnly::StrctAppPagesPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

AbPrintJobStructure::Role StrctAppPagesPrintOnly::role(MethodKind kind)
{
    if (kind == MethodKind::AppPagesPrint)
        return Role::Print;
    return Role::None;
}

StrctRipPagesPrintOnly::StrctRipPagesPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

AbPrintJobStructure::Role StrctRipPagesPrintOnly::role(MethodKind kind)
{
    if (kind == MethodKind::RipPagesPrint)
        return Role::Print;
    return Role::None;
}

StrctPanelPrintOnly::StrctPanelPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

AbPrintJobStructure::Role StrctPanelPrintOnly::role(MethodKind kind)
{
    if (kind == MethodKind::PanelPrint)
        return Role::Print;
    return Role::None;
}

StrctJobLayerPrintOnly::StrctJobLayerPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

AbPrintJobStructure::Role StrctJobLayerPrintOnly::role(MethodKind kind)
{
    // Compares with the one kind and not with the anywhere family: a plain AnywherePrint gets
    // Role::None.
    if (kind == MethodKind::JobLayerPrint)
        return Role::Layer;
    return Role::None;
}

StrctPageLayerPrintOnly::StrctPageLayerPrintOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : AbPrintJobStructure(printerNo, key, std::move(layout), Traits{&role, false, false, false, false})
{
}

AbPrintJobStructure::Role StrctPageLayerPrintOnly::role(MethodKind kind)
{
    // Likewise narrower than isColorPagesPrint: ColorPagesPrint itself gets Role::None.
    if (kind == MethodKind::PageLayerPrint)
        return Role::Layer;
    return Role::None;
}

} // namespace rip
