#include "rip/job/RipPrintStructures.h"

#include "rip/dir/JobDir.h"
#include "rip/properties/XmlRip.h"

namespace rip {

StrctColorPagesRIP_Print::StrctColorPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctColorPagesRIP_Print::role(MethodKind kind)
{
    if (MethodKinds::isColorRip(kind))
        return Role::Rip;
    if (MethodKinds::isColorPagesPrint(kind))
        return Role::Print;
    if (kind == MethodKind::ColorPagesCut)
        return Role::Cut;
    return Role::None;
}

StrctKivColorPagesRIP_Print::StrctKivColorPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctColorPagesRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

StrctKivColorPagesRIP_Print_Cut::StrctKivColorPagesRIP_Print_Cut(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctColorPagesRIP_Print(printerNo, key, std::move(layout), Traits{&role, true, false, true, false})
{
}

StrctKivColorPagesPrint_Cut::StrctKivColorPagesPrint_Cut(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctColorPagesRIP_Print(printerNo, key, std::move(layout), Traits{&role, true, false, false, false})
{
}

StrctKivColorPagesCutOnly::StrctKivColorPagesCutOnly(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctColorPagesRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, true, false, false})
{
}

StrctAnywhereRIP_Print::StrctAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctAnywhereRIP_Print::role(MethodKind kind)
{
    if (MethodKinds::isColorRip(kind))
        return Role::Rip;
    if (MethodKinds::isAnywherePrint(kind))
        return Role::Print;
    return Role::None;
}

StrctKivAnywhereRIP_Print::StrctKivAnywhereRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctAnywhereRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, true})
{
}

StrctJobLayerRIP_Print::StrctJobLayerRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctJobLayerRIP_Print::role(MethodKind kind)
{
    if (MethodKinds::isColorRip(kind))
        return Role::Rip;
    if (kind == MethodKind::JobLayerPrint)
        return Role::Layer;
    return Role::None;
}

StrctKivJobLayerRIP_Print::StrctKivJobLayerRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctJobLayerRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, true})
{
}

StrctPanelRIP_Print::StrctPanelRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctPanelRIP_Print::role(MethodKind kind)
{
    if (MethodKinds::isColorRip(kind))
        return Role::Rip;
    if (kind == MethodKind::PanelPrint)
        return Role::Print;
    return Role::None;
}

StrctKivPanelRIP_Print::StrctKivPanelRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctPanelRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

StrctAppPagesRIP_Print::StrctAppPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctAppPagesRIP_Print::role(MethodKind kind)
{
    if (kind == MethodKind::KivAppRip)
        return Role::Rip;
    if (kind == MethodKind::AppPagesPrint)
        return Role::Print;
    return Role::None;
}

StrctKivAppPagesRIP_Print::StrctKivAppPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctAppPagesRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

StrctRipPagesRIP_Print::StrctRipPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctRipPagesRIP_Print::role(MethodKind kind)
{
    if (kind == MethodKind::KivRipRip)
        return Role::Rip;
    if (kind == MethodKind::RipPagesPrint)
        return Role::Print;
    return Role::None;
}

StrctKivRipPagesRIP_Print::StrctKivRipPagesRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctRipPagesRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

StrctWhiteGenerateRIP_Print::StrctWhiteGenerateRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctWhiteGenerateRIP_Print::role(MethodKind kind)
{
    if (kind == MethodKind::KivWhiteGenerateRip)
        return Role::Rip;
    if (kind == MethodKind::PageLayerPrint)
        return Role::Layer;
    return Role::None;
}

bool StrctWhiteGenerateRIP_Print::_updateRipInfo()
{
    Guard guard(i_lock);
    bool all = true;
    for (const auto& job : i_dirJob_l) {
        const std::shared_ptr<XmlRip> rip = job->getRipInfo();
        if (rip)
            rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
        if (!rip || !job->saveRipInfo(rip))
            all = false;
    }
    return all;
}

StrctKivWhiteGenerateRIP_Print::StrctKivWhiteGenerateRIP_Print(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctWhiteGenerateRIP_Print(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

StrctColorRIPnPrint::StrctColorRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctColorRIPnPrint::role(MethodKind kind)
{
    if (MethodKinds::isColorRipPrint(kind))
        return Role::RipPrint;
    if (MethodKinds::isColorPagesPrint(kind))
        return Role::Print;
    if (kind == MethodKind::ColorPagesCut)
        return Role::Cut;
    return Role::None;
}

StrctKivColorRIPnPrint::StrctKivColorRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctColorRIPnPrint(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

StrctKivColorRIPnPrint_Cut::StrctKivColorRIPnPrint_Cut(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctColorRIPnPrint(printerNo, key, std::move(layout), Traits{&role, true, false, true, false})
{
}

StrctWhiteGenerateRIPnPrint::StrctWhiteGenerateRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
    const Traits& traits)
    : AbRipPrintJobStructure(printerNo, key, std::move(layout), traits)
{
}

AbPrintJobStructure::Role StrctWhiteGenerateRIPnPrint::role(MethodKind kind)
{
    if (kind == MethodKind::KivWhiteGenerateRipPrint)
        return Role::RipPrint;
    if (kind == MethodKind::PageLayerPrint)
        return Role::Layer;
    return Role::None;
}

StrctKivWhiteGenerateRIPnPrint::StrctKivWhiteGenerateRIPnPrint(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout)
    : StrctWhiteGenerateRIPnPrint(printerNo, key, std::move(layout), Traits{&role, false, false, true, false})
{
}

} // namespace rip
