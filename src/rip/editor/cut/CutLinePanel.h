#pragma once

#include "rip/editor/EditJobLister.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbTabablePanel.h"

namespace rip {

class CutControlPanel;
class CutLineGroup;
class CutLineListPanel;
class PropCut;

// The cut-line page of the cut tab: the cut-set list at the top, the cut-line group below. It
// relays between the two.
class CutLinePanel final : public AbTabablePanel, public IfCutControlColleague, public IfPropertyManagedColleague
{
public:
    static constexpr const char* PNL_LIST = "pl______l";
    static constexpr const char* PNL_GROUP = "pl______g";

    CutLinePanel(CutControlPanel* mediator, const QString& name, QTabWidget* pane);

    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSetEditJob(const EditJobLister::Job& job);
    // Only while a job editor is open.
    void forceDisp() override;
    void forcePropertyUpdate() override;
    void forcePropertyDispose() override;

    void reportPropertySelectionChanged(const std::shared_ptr<PropCut>& set, bool disp);
    void reportNewPropertyCreated(const std::shared_ptr<PropCut>& set);
    void reportUpdatePressed();

    CutLineListPanel* getListPanel() const { return i_pnlList; }
    CutLineGroup* getGroup() const { return i_pnlGrp; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    CutControlPanel* i_mdtrCut;
    CutLineListPanel* i_pnlList = nullptr;
    CutLineGroup* i_pnlGrp = nullptr;
};

} // namespace rip
