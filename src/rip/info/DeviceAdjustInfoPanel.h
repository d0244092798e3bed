#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropPrintPanel.h"

namespace rip {

class XmlPrint;

// The name of the device adjustment set stored with a job, as stored: the store of sets is not
// consulted, so a set removed since is still named.
class DeviceAdjustInfoPanel final : public AbPropertyInfoPanel, public IfPropPrintPanel
{
public:
    static constexpr const char* LBL_DADJ = "lb___p401";
    static constexpr const char* TXT_DADJ = "xf____adj";

    DeviceAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void forceSetProperty(std::shared_ptr<XmlPrint> document) override { i_prmPrint = std::move(document); }
    void forceDisp() override { _dispOrClear(i_prmPrint != nullptr); }

protected:
    void _createComponents() override;
    void _layoutComponents() override { _layoutRows({InfoRow{LBL_DADJ, TXT_DADJ}}); }
    void _dispProperty() override;

private:
    std::shared_ptr<XmlPrint> i_prmPrint;
};

} // namespace rip
