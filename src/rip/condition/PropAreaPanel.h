#pragma once

#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionTabUtil.h"

namespace rip {

// The area tab "pl___p500" of the condition window (flatbed models): the condition's print-area
// set given to the layout, or the layout's taken into the condition. A missing print-area set is
// warned about and changes nothing.
class PropAreaPanel final : public AbPropAppliablePanel
{
public:
    static constexpr const char* BTN_APPLY = "bt210o033";
    static constexpr const char* BTN_TAKE = "bt214o036";
    static constexpr const char* PNL_AREA = "pl___p500";
    static constexpr const char* MSG_APPLY = "IJ1_CND043_APPLY_AREA";
    static constexpr const char* MSG_UPDATE = "IJ1_CND047_UPDATE_AREA";

    using AbPropAppliablePanel::AbPropAppliablePanel;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setApplyEnabled(bool enabled) override;

private:
    void _processApply();
    void _processUpdate();

    ConditionTabUtil::Buttons i_btns;
};

} // namespace rip
