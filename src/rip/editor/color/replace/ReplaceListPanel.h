#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/replace/IfReplaceColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class StoppableComboBox;
}

namespace rip {

class AbDeviceProfileControler;
class ColorReplaceControler;
class PropColorReplace;
class ReplacePanel;
class SpecialInksetItem;

// The replacement sets of the job's device profile and special ink set in an editable combo
// box (the first entry stands for no set; a new name is typed into it), with add and remove.
// The job names its set in its edit parameters; the chosen set is edited in the store's cache
// and reaches its file when it is saved.
class ReplaceListPanel final : public AbMappablePanel,
                               public IfReplaceColleague,
                               public IfDeviceProfileRelatedColleague,
                               public IfSpecialColorsetRelatedColleague {
public:
    static constexpr const char* CMB_ADJ = "mx503____";
    static constexpr const char* BTN_ADD = "bt508o006";
    static constexpr const char* BTN_DEL = "bt507o007";
    static constexpr const char* STANDARD = "v005";
    static constexpr int MAX_ROWS = 30;
    static constexpr const char* MSG_MAX_OVER = "AJ0_PRP005_MAX_OVER";
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    static constexpr const char* MSG_CANT_USE = "EJ0_PRP003_CANT_USE";

    ReplaceListPanel(ReplacePanel* mediator, const QString& name, ColorReplaceControler* store,
                     AbDeviceProfileControler* profiles);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    virtual void forcePropertyDispose();
    virtual void forcePropertyUpdate();
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    const std::shared_ptr<PropColorReplace>& getSelected() const { return i_propRep; }
    cmn::StoppableComboBox* getComboBox() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    QString _getReplaceName() const;
    void _setReplaceName(const QString& name);
    QString _profileName() const;
    std::shared_ptr<SpecialInksetItem> _inkset() const;
    bool _isInstalled() const;
    // The combo box shows typed text that is none of its entries.
    bool _isTyped() const;
    void _dropHeld();
    void _clearSelection();
    void _initList();
    void _selectList();
    void _setEnabled();
    void _processAddActionPerformed();
    void _processRemoveActionPerformed();
    void _processSelectionChanged();

    ReplacePanel* i_mdtrRep;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    ColorReplaceControler* i_ctlrRep;
    AbDeviceProfileControler* i_ctlrProf;
    std::shared_ptr<PropColorReplace> i_propRep;
    QString i_sStandard;
};

} // namespace rip
