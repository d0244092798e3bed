#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropAreaPanel.h"

namespace rip {

class XmlAreaF;

// The name of the print-area preset of a flatbed job. Only the flatbed area document is taken;
// any other kind counts as none.
class PrintAreaInfoPanel final : public AbPropertyInfoPanel, public IfPropAreaPanel
{
public:
    static constexpr const char* LBL_AREA = "lb___p501";
    static constexpr const char* TXT_AREA = "xf____ara";

    PrintAreaInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void forceSetProperty(std::shared_ptr<AbXmlArea> document) override;
    void forceDisp() override { _dispOrClear(i_prmArea != nullptr); }

protected:
    void _createComponents() override;
    void _layoutComponents() override { _layoutRows({InfoRow{LBL_AREA, TXT_AREA}}); }
    void _dispProperty() override;

private:
    std::shared_ptr<XmlAreaF> i_prmArea;
};

} // namespace rip
