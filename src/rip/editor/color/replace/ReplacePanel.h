#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/IfColorEditColleague.h"
#include "rip/editor/color/IfColorPropEditColleague.h"
#include "rip/editor/color/IfColorReplaceSubTab.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

namespace rip {

class AbClColorEditPanel;
class AbDeviceProfileControler;
class ColorReplaceControler;
class PropColorReplace;
class ReplaceGroup;
class ReplaceListPanel;

// The colour-replacement sub-tab of a colour-method job: the list of the replacement sets of
// the job's device profile and special ink set over the working area where the chosen set is
// edited, and the mediator between the colour tab and them.
class ReplacePanel : public AbTabablePanel,
                     public IfColorEditColleague,
                     public IfDeviceProfileRelatedColleague,
                     public IfSpecialColorsetRelatedColleague,
                     public IfColorPropEditColleague,
                     public IfColorReplaceSubTab {
public:
    static constexpr const char* PNL_LIST = "pl______l";
    static constexpr const char* PNL_GROUP = "pl______g";

    // The store and profile controller: the editor controller's where none is given.
    ReplacePanel(AbClColorEditPanel* colorTab, const QString& name, QTabWidget* pane,
                 ColorReplaceControler* store = nullptr, AbDeviceProfileControler* profiles = nullptr);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forcePropertyDispose() override;
    void forcePropertyUpdate() override;
    void forceRenderingModeChanged() override;
    void forceSetEditJob(const EditJobLister::Job& job) override;
    void forceSetSelectedPage(int page) override;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;
    virtual void reportNewPropertyCreated(const std::shared_ptr<PropColorReplace>& set);
    virtual void reportPropertySelectionChanged(const std::shared_ptr<PropColorReplace>& set, bool redisplay);
    virtual void reportRemoveProperty(const QString& name);
    virtual void reportUpdatePressed();

    ReplaceListPanel* getListPanel() const { return i_pnlList; }
    ReplaceGroup* getGroup() const { return i_pnlGrp; }
    ColorReplaceControler* getStore() const { return i_ctlrRep; }
    AbDeviceProfileControler* getProfiles() const { return i_ctlrProf; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    AbClColorEditPanel* i_mdtrColor;
    ReplaceListPanel* i_pnlList = nullptr;
    ReplaceGroup* i_pnlGrp = nullptr;
    ColorReplaceControler* i_ctlrRep;
    AbDeviceProfileControler* i_ctlrProf;
};

} // namespace rip
