#pragma once

#include "rip/condition/IfConditionWindowColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QMutex>

#include <memory>

class QPushButton;
class QScrollArea;

namespace cmn {
class TextField;
}

namespace rip {

class AbEditableConditionControler;
class ConditionPropGroup;
class PropCondition;

// The hot-folder tab of the condition window: the folder, share, printer queue, shared printer
// and port of the selected condition's hot folder, with the buttons that create and remove it.
// Both run as changes of the window on a worker thread; two creates of one tab never overlap.
// The printer's default condition (not removable) can neither get nor lose its hot folder.
class PropHotPanel final : public AbTabablePanel, public IfConditionWindowColleague
{
public:
    static constexpr const char* SCP_VIEW = "sp_______";
    static constexpr const char* PNL_VIEW = "pl____all";
    static constexpr const char* LBL_DIR = "lb___a101";
    static constexpr const char* TXT_DIR = "xf201____";
    static constexpr const char* LBL_SHARE = "lb___a105";
    static constexpr const char* TXT_SHARE = "xf205____";
    static constexpr const char* LBL_PRINTER = "lb___a102";
    static constexpr const char* TXT_PRINTER = "xf202____";
    static constexpr const char* LBL_SHARED_PRINTER = "lb___a103";
    static constexpr const char* TXT_SHARED_PRINTER = "xf203____";
    static constexpr const char* LBL_PORT = "lb___a104";
    static constexpr const char* TXT_PORT = "xf204____";
    static constexpr const char* BTN_CREATE = "bt202o029";
    static constexpr const char* BTN_REMOVE = "bt203o007";

    // Names longer than this are asked about before their hot folder is made.
    static constexpr int MAX_OLD_WIN_NAME = 11;
    static constexpr const char* MSG_OVER_OLD_WIN_NAME = "AJ1_CND060_OVER_OLD_WIN_NAME";
    static constexpr const char* MSG_OK = "CJ0_MSC003_OK";
    static constexpr const char* MSG_CREATED = "IJ1_HOT010_CREATED";
    static constexpr const char* MSG_CREATE_FAILED = "EJ1_HOT008_CREATE";
    static constexpr const char* MSG_REMOVED = "IJ1_HOT011_REMOVED";
    static constexpr const char* MSG_REMOVE_FAILED = "EJ1_HOT009_REMOVE";

    PropHotPanel(ConditionPropGroup* group, const QString& name, QTabWidget* pane, AbEditableConditionControler* store);

    // Sets the target only.
    void forceSetTarget(std::shared_ptr<PropCondition> condition);
    // Enabling step, then display step.
    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QPushButton* getCreateButton() const { return i_btnCreate; }
    QPushButton* getRemoveButton() const { return i_btnRemove; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();
    void _dispProperty();
    void _processCreate();
    void _processRemove();
    void _runPort(bool on);
    cmn::TextField* _field(const char* name) const;

    ConditionPropGroup* i_mdtrGrp;
    AbEditableConditionControler* i_ctlrCnd;
    std::shared_ptr<PropCondition> i_propCnd;
    QMutex i_lockCreate;

    QScrollArea* i_scpView = nullptr;
    QWidget* i_pnlView = nullptr;
    QPushButton* i_btnCreate = nullptr;
    QPushButton* i_btnRemove = nullptr;
};

} // namespace rip
