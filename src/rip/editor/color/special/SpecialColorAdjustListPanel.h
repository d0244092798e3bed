#pragma once

#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/special/IfSpecialColorAdjustContent.h"
#include "rip/ui/AbMappablePanel.h"

#include <optional>

namespace cmn {
class StoppableList;
}

namespace rip {

class AbDeviceProfileControler;
class SpecialColorAdjustControler;
class SpecialColorAdjustGroup;

// The special-colour adjustment sets of the layout's special ink set: choose the job's set (or
// none), create a set from the curves shown, remove the chosen one. The chosen set is edited in
// place in the store's cache and reaches its file when it is saved.
class SpecialColorAdjustListPanel final : public AbMappablePanel,
                                          public IfSpecialColorAdjustContent,
                                          public IfSpecialColorsetRelatedColleague {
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

    SpecialColorAdjustListPanel(SpecialColorAdjustGroup* group, const QString& name, SpecialColorAdjustControler* store,
                                AbDeviceProfileControler* profiles);

    void forceDisp() override;
    void forcePropertyDispose();
    void forcePropertyUpdate() override;
    void forceReflectProperty(const std::shared_ptr<PropSpecialColorAdjust>&) override {}
    void forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>&) override {}
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    const std::shared_ptr<PropSpecialColorAdjust>& getSelected() const { return i_propAdj; }
    cmn::StoppableList* getList() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    QString _getAdjustName() const;
    void _setAdjustName(const QString& name);
    qint32 _inkset() const;
    void _initList();
    void _selectList();
    void _setEnabled();
    void _dropHeld();
    void _processAddActionPerformed();
    void _processRemoveActionPerformed();
    void _processSelectionChanged();

    SpecialColorAdjustGroup* i_mdtrGrp;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    SpecialColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;
    std::shared_ptr<PropSpecialColorAdjust> i_propAdj;
    QString i_sLastProp;
    // The special ink set of the set last selected or created.
    std::optional<qint32> i_iLastInkset;
    QString i_sStandard;
};

} // namespace rip
