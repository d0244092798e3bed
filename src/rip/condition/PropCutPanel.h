#pragma once

#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionTabUtil.h"

#include <QList>

#include <memory>

namespace rip {

class XmlEdit;

// The cut tab "pl___t210" of the condition window (cutting models): the condition's cut
// settings applied to the jobs selected in the editor's cut tab or to all its jobs, with its
// cut-after-print settings to the layout; or taken from the first job selected there and the
// layout. A missing cut set is warned about and changes nothing.
class PropCutPanel final : public AbPropAppliablePanel
{
public:
    static constexpr const char* BTN_APPLY_SELECTED = "bt212o034";
    static constexpr const char* BTN_APPLY_ALL = "bt213o035";
    static constexpr const char* BTN_TAKE = "bt216o037";
    static constexpr const char* PNL_CUT = "pl___t210";
    static constexpr const char* MSG_APPLY = "IJ1_CND053_APPLY_CUT";
    static constexpr const char* MSG_UPDATE = "IJ1_CND054_UPDATE_CUT";

    using AbPropAppliablePanel::AbPropAppliablePanel;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setApplyEnabled(bool enabled) override;

private:
    void _processApply(const QList<std::shared_ptr<XmlEdit>>& jobs);
    void _processUpdate();

    ConditionTabUtil::Buttons i_btns;
};

} // namespace rip
