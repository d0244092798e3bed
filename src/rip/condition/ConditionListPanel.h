#pragma once

#include "rip/condition/IfConditionWindowColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QPushButton;

namespace cmn {
class ListPane;
class StoppableList;
class TextField;
}

namespace rip {

class AbConditionWindow;
class AbEditableConditionControler;
class PropCondition;

// The left side of the condition window: the names of the conditions of the window's printer
// and method, the remove button, and the name field with the add button. Selecting a name makes
// that condition the target of the tabs. Adding and removing run as changes of the window
// (worker threads); the list is refilled and the condition selected again when they end.
class ConditionListPanel final : public AbMappablePanel, public IfConditionWindowColleague
{
public:
    static constexpr const char* LST_CND = "lt200____";
    static constexpr const char* BTN_REMOVE = "bt200o007";
    static constexpr const char* TXT_NAME = "xf200____";
    static constexpr const char* BTN_ADD = "bt201o006";
    static constexpr int LIST_ROWS = 8;

    static constexpr const char* MSG_MAX_OVER = "AJ0_CND048_MAX_OVER";
    static constexpr const char* MSG_EXIST = "EJ0_PRP004_EXIST";
    static constexpr const char* MSG_CREATE = "IJ1_CND000_CREATE";
    static constexpr const char* MSG_CREATED = "IJ1_CND004_CREATED";
    static constexpr const char* MSG_CREATE_FAILED = "EJ1_CND002_CREATE";
    static constexpr const char* MSG_REMOVE = "IJ1_CND001_REMOVE";
    static constexpr const char* MSG_REMOVED = "IJ1_CND005_REMOVED";
    static constexpr const char* MSG_REMOVE_FAILED = "EJ1_CND003_REMOVE";
    static constexpr const char* MSG_NO_PROFILE = "EJ1_JOB426_NO_DEV_PROFILE_CANT_DISP";

    ConditionListPanel(AbConditionWindow* window, const QString& name, AbEditableConditionControler* store);

    // Refill, select the selected condition again, recompute the buttons.
    void forceDisp() override;
    // Saves the selected condition's "Condition.properties".
    void forcePropertyUpdate();
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    std::shared_ptr<PropCondition> getSelectedCondition() const { return i_propCnd; }
    cmn::StoppableList* getList() const;
    QPushButton* getAddButton() const { return i_btnAdd; }
    QPushButton* getRemoveButton() const { return i_btnRemove; }
    cmn::TextField* getNameField() const { return i_txtName; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initList();
    void _selectList();
    void _setEnabled();
    void _processSelectionChanged();
    void _processAdd();
    void _processRemove();
    // Whether a condition of that name exists, ignoring letter case.
    bool _isExisting(const QString& name);
    QString _format(const char* key, const QString& name) const;

    AbConditionWindow* i_mdtrRoot;
    AbEditableConditionControler* i_ctlrCnd;
    std::shared_ptr<PropCondition> i_propCnd;
    QString i_sLastCnd;

    cmn::ListPane* i_lstCnd = nullptr;
    QPushButton* i_btnRemove = nullptr;
    cmn::TextField* i_txtName = nullptr;
    QPushButton* i_btnAdd = nullptr;
};

} // namespace rip
