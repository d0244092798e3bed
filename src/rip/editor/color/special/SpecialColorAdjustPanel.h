#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/IfColorEditColleague.h"
#include "rip/editor/color/IfColorPropEditColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbClColorEditPanel;
class AbDeviceProfileControler;
class AbPropModel;
class SpecialColorAdjustControler;
class SpecialColorAdjustGroup;
class SpecialColorCompositionPanel;
class SpecialInkEmphasisPanel;

// The special-colour sub-tab of the colour tab: special-ink emphasis, special-colour composition
// (on a model that composes special colours automatically, and not in composite editing) and the
// special-colour adjustment sets with their ink limits.
class SpecialColorAdjustPanel final : public AbTabablePanel,
                                      public IfColorEditColleague,
                                      public IfDeviceProfileRelatedColleague,
                                      public IfSpecialColorsetRelatedColleague,
                                      public IfColorPropEditColleague {
public:
    static constexpr const char* TAB_ADJ = "tp_______";
    static constexpr const char* PNL_EMPHASIS = "pl___t208";
    static constexpr const char* PNL_COMPOSITION = "pl___t209";
    static constexpr const char* PNL_LMT = "pl___p113";

    // The colour tab (may be none), the name, the colour tab's sub-tab pane, the edit mode, and
    // the stores and model (none: the editor controller's).
    SpecialColorAdjustPanel(AbClColorEditPanel* colorTab, const QString& name, QTabWidget* pane, qint32 editMode,
                            SpecialColorAdjustControler* store = nullptr, AbDeviceProfileControler* profiles = nullptr,
                            std::shared_ptr<AbPropModel> model = nullptr);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forcePropertyDispose() override;
    void forcePropertyUpdate() override;
    void forceSetSpecialColorOrderEnabled(bool enabled);
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;
    void reportSpecialColorCompositionChanged();

    cmn::StoppableTabbedPane* getTabs() const;
    SpecialInkEmphasisPanel* getEmphasisPanel() const { return i_pnlEmphasis; }
    SpecialColorCompositionPanel* getCompositionPanel() const { return i_pnlComposition; }
    SpecialColorAdjustGroup* getGroup() const { return i_pnlGroup; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    bool _IsOnlyClear() const;
    // Only clear inks: no emphasis tab; otherwise it is the first tab, the selected tab kept.
    void _checkEmphasisTab();
    template <class If, class F>
    void _forward(F call) const;

    AbClColorEditPanel* i_mdtrColor;
    qint32 i_iEditMode;
    SpecialColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;
    std::shared_ptr<AbPropModel> i_propModel;
    std::shared_ptr<XmlPrint> i_prmPrint;
    SpecialInkEmphasisPanel* i_pnlEmphasis = nullptr;
    SpecialColorCompositionPanel* i_pnlComposition = nullptr;
    SpecialColorAdjustGroup* i_pnlGroup = nullptr;
};

} // namespace rip
