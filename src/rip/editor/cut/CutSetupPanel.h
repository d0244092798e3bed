#pragma once

#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbTabablePanel.h"

namespace rip {

class CutControlPanel;

// The cut-setup page of the cut tab: cut after print and register-mark detection side by side,
// the cut options below.
class CutSetupPanel final : public AbTabablePanel, public IfCutControlColleague
{
public:
    static constexpr const char* PNL_CUT_AFTER_PRINT = "pl___p709";
    static constexpr const char* PNL_DETECT_MARK = "pl___p711";
    static constexpr const char* PNL_CUT_OPTION = "pl___c813";

    CutSetupPanel(CutControlPanel* mediator, const QString& name, QTabWidget* pane);

    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    CutControlPanel* i_mdtrCut;
};

} // namespace rip
