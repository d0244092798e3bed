#pragma once

#include "rip/printer/AbStatusPanel.h"

#include <QList>

namespace rip {

class HeaterUnitPanel;

// The heater page of a printer's status panel: one unit per media heater of the printer, with
// its temperature and state. Which heaters the model has is set before build (the factory
// does, from its table of models); the external heater is shown only where the model set says
// the printer has one. Every field is empty while the record is not ready.
//
// Heater index: 0 pre-heater, 1 print heater, 2 after-heater, 3 external heater.
class AbHeaterPanel : public AbStatusPanel {
public:
    static constexpr const char* CLASS_PREFIX = "Heater";
    static constexpr const char* PNL_PRE = "pl____pre";
    static constexpr const char* PNL_PRN = "pn____prn";
    static constexpr const char* PNL_AFT = "pn____aft";
    static constexpr const char* PNL_EXT = "pn____ext";
    // Literal keys of the unit titles.
    static constexpr const char* TTL_PRE = "p403";
    static constexpr const char* TTL_PRN = "p404";
    static constexpr const char* TTL_AFT = "p405";
    static constexpr const char* TTL_EXT = "p406";
    static constexpr int IDX_PRE = 0;
    static constexpr int IDX_PRN = 1;
    static constexpr int IDX_AFT = 2;
    static constexpr int IDX_EXT = 3;

    AbHeaterPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                  AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);

    void heaterStatusChanged(const PrnStatEvent&) override { _statusEvent(); }

    // The units in display order.
    QList<HeaterUnitPanel*> getUnits() const { return i_htrUnit_l; }

    // The model's heaters (heater indices) in display order.
    void setHeaters(QList<int> heaters) { i_idxHeater_l = std::move(heaters); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispStatus(const AbPrnStat* status) override;
    void _clearStatus() override;

    // Makes and appends the unit of one heater, titled by the Literal text of the key.
    void _addUnit(const char* name, const char* titleKey, int heater);

    QList<HeaterUnitPanel*> i_htrUnit_l;

private:
    QList<int> i_idxHeater_l;
};

} // namespace rip
