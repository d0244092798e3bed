/*
 * Declares the list side of the adjustment tab: a general set list whose protected hooks are
 * answered from the special-colour store. The group drives it through the content interface, and
 * it reports choices and new sets back to the group. Two of the content calls are empty, since the
 * chosen set originates here and the values to copy are in the curves.
 */
#pragma once

#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/adjust/AbAdjustSetListPanel.h"
#include "rip/editor/color/special/IfSpecialColorAdjustContent.h"

namespace rip {

class AbDeviceProfileControler;
class SpecialColorAdjustControler;
class SpecialColorAdjustGroup;

// The special-colour adjustment sets of the layout's special ink set: choose the job's set (or
// none), create a set from the curves shown, remove the chosen one.
class SpecialColorAdjustListPanel final : public AbAdjustSetListPanel,
                                          public IfSpecialColorAdjustContent,
                                          public IfSpecialColorsetRelatedColleague {
public:
    SpecialColorAdjustListPanel(SpecialColorAdjustGroup* group, const QString& name, SpecialColorAdjustControler* store,
                                AbDeviceProfileControler* profiles);

    void forceDisp() override;
    // Base class and interface each declare this function, and one override serves both. The
    // qualified name is needed, as a plain call would recurse.
    void forcePropertyUpdate() override { AbAdjustSetListPanel::forcePropertyUpdate(); }
    void forceReflectProperty(const std::shared_ptr<PropSpecialColorAdjust>&) override {}
    // The group sends a reported set to its contents including this panel, which already holds it,
    // so there is nothing to take over.
    void forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>&) override {}
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;

    // The held set in its special-colour type, or null.
    std::shared_ptr<PropSpecialColorAdjust> getSelected() const;

protected:
    QStringList _setNames() const override;
    bool _isExistSet(const QString& name) const override;
    std::shared_ptr<AbTextProperty> _newSet(const QString& name) override;
    std::shared_ptr<AbTextProperty> _loadSet(const QString& name) override;
    bool _removeSet(const QString& name) override;
    // Hands a set back to the store; unlike the loading and removing hooks it works without print
    // parameters.
    void _disposeSet(const AbTextProperty* set) override;
    bool _checkSetCount() const override;
    bool _checkSetName(const QString& name, cmn::STRING& message) const override;
    // The special ink set.
    QString _groupKey() const override;
    // This and the setter below work on the job's edit parameters, not on the store: they deal
    // with which set the job names, not with the set's contents.
    QString _getAdjustName() const override;
    void _setAdjustName(const QString& name) override;
    void _reportSelection(const std::shared_ptr<AbTextProperty>& set) override;
    void _reportNew(const std::shared_ptr<AbTextProperty>& set) override;

private:
    // Not owned; tested for null before each report, so the panel also works without a group.
    SpecialColorAdjustGroup* i_mdtrGrp;
    // Shared with the caller and null until forceSetTarget() gives them; the hooks test for that.
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    SpecialColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;
};

} // namespace rip
