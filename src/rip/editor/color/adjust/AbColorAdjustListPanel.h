#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/color/adjust/IfColorAdjustColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableList;
}

namespace rip {

class AbColorAdjustControler;
class AbColorAdjustPanel;
class AbDeviceProfileControler;
class DeviceProfile;

// The adjustment sets of the job's device profile: choose the job's set (or none), create a set
// from the values shown, remove the chosen one. The chosen set is edited in place in the
// store's cache and reaches its file when it is saved.
class AbColorAdjustListPanel : public AbMappablePanel, public IfColorAdjustColleague, public IfDeviceProfileRelatedColleague {
public:
    static constexpr const char* LST_ADJ = "lt500____";
    static constexpr const char* BTN_DEL = "bt501o007";
    static constexpr const char* TXT_FILE = "xf506____";
    static constexpr const char* BTN_ADD = "bt502o006";
    static constexpr const char* STANDARD = "v006";
    static constexpr const char* MSG_MAX_OVER = "AJ0_PRP005_MAX_OVER";
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    static constexpr const char* MSG_CANT_USE = "EJ0_PRP003_CANT_USE";

    AbColorAdjustListPanel(AbColorAdjustPanel* mediator, const QString& name, AbColorAdjustControler* store,
                           AbDeviceProfileControler* profiles);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    virtual void forcePropertyDispose();
    virtual void forcePropertyUpdate();
    void forceSetTarget(const std::shared_ptr<AbPropCurve>&) override {}
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    const std::shared_ptr<AbPropCurve>& getSelected() const { return i_propAdj; }
    cmn::StoppableList* getList() const;

protected:
    // The job's set name.
    virtual QString _getAdjustName() const = 0;
    virtual void _setAdjustName(const QString& name) = 0;

    void _createComponents() override;
    void _layoutComponents() override;

    AbColorAdjustPanel* i_mdtrAdj;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    AbColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;
    std::shared_ptr<AbPropCurve> i_propAdj;
    QString i_sLastProp;
    // The device profile of the set last selected or created.
    QString i_sLastProfile;
    QString i_sStandard;

private:
    QString _profileName() const;
    std::shared_ptr<DeviceProfile> _profile() const;
    bool _isInstalled() const;
    void _initList();
    void _selectList();
    void _setEnabled();
    void _processAddActionPerformed();
    void _processRemoveActionPerformed();
    void _processSelectionChanged();
    void _advice(const QString& text) const;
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
