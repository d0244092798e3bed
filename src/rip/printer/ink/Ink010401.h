#pragma once

#include "rip/printer/ink/AbInkPanel.h"

namespace cmn {
class StoppableComboBox;
class StoppableRadioButton;
} // namespace cmn

namespace rip {

// The ink page of the models with two ink sets, rear (index 0) and front (index 1), each on its
// own half of the slots. With "AutoInkset" on the ink sets are those the printer reports (the
// choice boxes disabled, showing them); otherwise the operator chooses them in the boxes, the
// colour tables stay empty and the lines show no remaining amount. A port without status
// capability forces the chosen mode.
class Ink010401 : public AbInkPanel {
public:
    static constexpr const char* LBL_DTCT = "lb___c340";
    static constexpr const char* RDO_AUTO = "rb102v023";
    static constexpr const char* RDO_SPECIFY = "rb103v024";
    static constexpr const char* LBL_REAR = "lb___c342";
    static constexpr const char* CMB_REAR = "mx100____";
    static constexpr const char* LBL_FRNT = "lb___c341";
    static constexpr const char* CMB_FRNT = "mx101____";
    static constexpr int IDX_REAR = 0;
    static constexpr int IDX_FRNT = 1;
    // The entries a choice box shows when opened.
    static constexpr int COMBO_ROWS = 7;

    Ink010401(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
              AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _buildPanel() override;
    void _dispStatus(const AbPrnStat* status) override;

    bool _isAutoInkset() const;
    void _setAutoInkset(bool on);
    // The codes of ink set s: the printer's with "AutoInkset" on, else the setup's.
    qint32 _getInktype(const AbPrnStat* status, int s) const;
    qint32 _getColorset(const AbPrnStat* status, int s) const;
    void _initInksetList();
    void _initInkInfo(const AbPrnStat* status);
    bool _isInkSetCodeChanged(const AbPrnStat* status) const;
    void _dispInkset(const AbPrnStat* status, int s);
    void _setInkRemain(bool show);
    cmn::StoppableComboBox* _getCombo(int s) const;

    QList<qint32> i_cdInktypeBak_a;
    QList<qint32> i_cdColorsetBak_a;
    QList<qint32> i_cdInktype_a;
    QList<qint32> i_cdColorset_a;
    cmn::StoppableRadioButton* i_rdoAuto = nullptr;
    cmn::StoppableRadioButton* i_rdoSpecify = nullptr;
    cmn::StoppableComboBox* i_cmbRear = nullptr;
    cmn::StoppableComboBox* i_cmbFront = nullptr;
    // Whether the choice lists were filled for the detected mode (with the "v000" entry).
    bool i_bListAuto = false;
    // The lines of each ink set.
    QList<QList<InkComponent*>> i_inkLinesOf;
};

} // namespace rip
