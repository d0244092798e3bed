#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/color/adjust/AbAdjustSetListPanel.h"
#include "rip/editor/color/adjust/IfColorAdjustColleague.h"

namespace rip {

class AbColorAdjustControler;
class AbColorAdjustPanel;
class AbDeviceProfileControler;
class DeviceProfile;

// The adjustment sets of the job's device profile: choose the job's set (or none), create a set
// from the values shown, remove the chosen one.
class AbColorAdjustListPanel : public AbAdjustSetListPanel, public IfColorAdjustColleague, public IfDeviceProfileRelatedColleague {
public:
    AbColorAdjustListPanel(AbColorAdjustPanel* mediator, const QString& name, AbColorAdjustControler* store,
                           AbDeviceProfileControler* profiles);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<AbPropCurve>&) override {}
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;

    std::shared_ptr<AbPropCurve> getSelected() const;

protected:
    QStringList _setNames() const override;
    bool _isExistSet(const QString& name) const override;
    std::shared_ptr<AbTextProperty> _newSet(const QString& name) override;
    std::shared_ptr<AbTextProperty> _loadSet(const QString& name) override;
    bool _removeSet(const QString& name) override;
    void _disposeSet(const AbTextProperty* set) override;
    bool _checkSetCount() const override;
    bool _checkSetName(const QString& name, cmn::STRING& message) const override;
    // The device profile.
    QString _groupKey() const override { return _profileName(); }
    // The device profile is installed.
    bool _isListUsable() const override;
    void _reportSelection(const std::shared_ptr<AbTextProperty>& set) override;
    void _reportNew(const std::shared_ptr<AbTextProperty>& set) override;

    AbColorAdjustPanel* i_mdtrAdj;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    AbColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;

private:
    QString _profileName() const;
    std::shared_ptr<DeviceProfile> _profile() const;
};

// The colour method's list: the colour adjustment store and the job's colour adjustment file.
class ClColorAdjustListPanel final : public AbColorAdjustListPanel {
public:
    using AbColorAdjustListPanel::AbColorAdjustListPanel;

protected:
    QString _getAdjustName() const override;
    void _setAdjustName(const QString& name) override;
};

// The separation methods' list: the separation store and the job's separation adjustment file.
class SpColorAdjustListPanel final : public AbColorAdjustListPanel {
public:
    using AbColorAdjustListPanel::AbColorAdjustListPanel;

protected:
    QString _getAdjustName() const override;
    void _setAdjustName(const QString& name) override;
};

} // namespace rip
