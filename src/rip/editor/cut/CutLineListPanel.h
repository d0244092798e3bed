#pragma once

#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class CutControler;
class CutLinePanel;
class PropCut;

// The cut-set list of the cut-line page: the none item and the printer model's cut sets in an
// editable combo box, with buttons to add (or take again) and remove a set. The job keeps the
// chosen set's name in its edit document.
class CutLineListPanel final : public AbMappablePanel, public IfCutControlColleague
{
public:
    static constexpr const char* CMB_ADJ = "mx750____";
    static constexpr const char* BTN_ADD = "bt510o006";
    static constexpr const char* BTN_DEL = "bt511o007";
    static constexpr const char* LTR_NOT_EXIST = "v005";
    static constexpr const char* ADV_MAX_OVER = "AJ0_PRP005_MAX_OVER";
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    static constexpr const char* ADV_CANT_USE = "EJ0_PRP003_CANT_USE";

    CutLineListPanel(CutLinePanel* mediator, const QString& name);

    using AbMappablePanel::update;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;
    // Saves the loaded set; false when that failed.
    bool forcePropertyUpdate();
    void forcePropertyDispose();
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    std::shared_ptr<PropCut> getProperty() const { return i_propCut; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initList();
    void _selectList();
    void _setEnabled();
    void _release();
    void _changeSelection();
    void _addProperty();
    void _removeProperty();

    CutLinePanel* i_mdtrCut;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    CutControler* i_ctlrCut = nullptr;
    std::shared_ptr<PropCut> i_propCut;
    QString i_sNotExist;
};

} // namespace rip
