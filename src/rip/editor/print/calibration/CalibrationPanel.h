#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

class QButtonGroup;
class QTableView;

namespace cmn {
class StoppableRadioButton;
class TablePane;
}

namespace rip {

class AbConditionsPanel;
class CalibrationTabler;
class XmlPrint;

// The calibration tab ("pl___c222"): not used, the chosen calibration or always the newest
// one, and the table of the profile's calibrations. Mode and code go straight into the
// document when the operator chooses them: a radio button, a row, Escape. Showing the document
// (a redraw, a new profile's list, a sort) selects the row of its calibration and writes
// nothing.
class CalibrationPanel final : public AbTabablePanel, public IfConditionColleague, public IfDeviceProfileRelatedColleague
{
public:
    static constexpr const char* RDO_CALIB_NOT_USED = "rb___v038";
    static constexpr const char* RDO_CALIB_USED = "rb___v043";
    static constexpr const char* RDO_CALIB_NEWEST = "rb___v044";
    static constexpr const char* TBL_CALIB = "tl_______";

    CalibrationPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);
    ~CalibrationPanel() override;

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QTableView* getTable() const;
    CalibrationTabler* getTabler() const { return i_tbrCalibration.get(); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _disp();
    void _processTableHeaderClicked(const cmn::ComponentEvent& event);
    void _processTableSelectionChanged();
    void _selectRow();
    // The calibration of the selected row into the document, as the operator's choice.
    void _takeSelectedRow();
    void _startListener();
    void _stopListener();
    void _setMode(qint32 mode, bool clearCode);

    AbConditionsPanel* i_mdtrPrint;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::unique_ptr<CalibrationTabler> i_tbrCalibration;
    int i_idxNewest = -1;
    // While the selection is put on the row of the document's calibration.
    bool i_bShowing = false;
    QButtonGroup* i_grpMode = nullptr;
    cmn::TablePane* i_tblCalib = nullptr;
};

} // namespace rip
