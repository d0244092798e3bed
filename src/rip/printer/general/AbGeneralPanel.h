#pragma once

#include "rip/printer/AbStatusPanel.h"

namespace rip {

// The general page of a printer's status panel: the engine state and the print length, for
// administrators also the operating time, the scan count and the printed area, and the wiper
// state on models with a head wiper. The rows of the printer's model follow these.
//
// Rows exist only when they apply at build time (the administrator flag is fixed for the run);
// every row that exists is filled at each redisplay of a ready record, and every field is
// emptied while the record is not ready.
class AbGeneralPanel : public AbStatusPanel {
public:
    static constexpr const char* CLASS_PREFIX = "General";

    static constexpr const char* LBL_STAT = "lb___c830";
    static constexpr const char* TXT_STAT = "xf____830";
    static constexpr const char* LBL_LNPRN = "lb___c310";
    static constexpr const char* TXT_LNPRN = "xf____310";
    static constexpr const char* LBL_LIFE = "lb___c311";
    static constexpr const char* TXT_LIFE = "xf____311";
    static constexpr const char* LBL_SCAN = "lb___c312";
    static constexpr const char* TXT_SCAN = "xf____312";
    static constexpr const char* LBL_SMPRN = "lb___c313";
    static constexpr const char* TXT_SMPRN = "xf____313";
    static constexpr const char* LBL_WIPER = "lb___c314";
    static constexpr const char* TXT_WIPER = "xf____314";
    static constexpr const char* LBL_WIPIN = "lb___c315";
    static constexpr const char* TXT_WIPIN = "xf____315";
    static constexpr const char* LBL_RUBBN = "lb___c316";
    static constexpr const char* TXT_RUBBN = "xf____316";
    static constexpr const char* LBL_HEADG = "lb___c317";
    static constexpr const char* TXT_HEADG = "xf____317";
    static constexpr const char* LBL_PRNTG = "lb___c318";

    AbGeneralPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                   AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);

    void generalStatusChanged(const PrnStatEvent&) override { _statusEvent(); }

    // The rows a model adds after the common ones: the head gap (under LBL_HEADG, or under
    // LBL_PRNTG as the printing gap), and for administrators the wiping and rubbing counts.
    enum class ModelRow { HEAD_GAP, PRINTING_GAP, WIPING, RUBBING };
    // The model's rows in their order; set before build.
    void setModelRows(QList<ModelRow> rows) { i_mdlRow_l = std::move(rows); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispStatus(const AbPrnStat* status) override;

private:
    QList<ModelRow> i_mdlRow_l;
};

} // namespace rip
