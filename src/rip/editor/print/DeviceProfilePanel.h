#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

class QTableView;

namespace cmn {
class TablePane;
}

namespace rip {

class AbConditionsPanel;
class AbProfileTableModel;
class XmlPrint;

// The device profile tab ("pl___c201"): the profile table; a chosen row becomes the job's
// device profile.
class DeviceProfilePanel final : public AbTabablePanel, public IfConditionColleague, public cmn::IfTableOwner
{
public:
    static constexpr const char* TBL_PROF = "tl_______";

    DeviceProfilePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane, qint32 method);

    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    QTableView* getTable() override;
    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Puts the selection on the document's profile (with initial, after presetting the
    // narrowing from it); false when its row is not shown.
    bool _selectRow(bool initial);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbProfileTableModel* _model() const;
    void _processTableHeaderClicked(const cmn::ComponentEvent& event);
    void _processTableSelectionChanged();

    AbConditionsPanel* i_mdtrPrint;
    std::shared_ptr<XmlPrint> i_prmPrint;
    qint32 i_idxMethod;
    cmn::TablePane* i_tblProf = nullptr;
};

} // namespace rip
