#pragma once

#include "rip/ui/AbMappablePanel.h"

class QLineEdit;

namespace rip {

class AbPrnStat;
class AbPropPrnSetup;

// One heater of the heater page: its title, its temperature and its state, both read-only.
class HeaterUnitPanel final : public AbMappablePanel {
public:
    static constexpr const char* LBL_TTL = "lb_______";
    static constexpr const char* LBL_TMP = "lb___c330";
    static constexpr const char* TXT_TMP = "xf110____";
    static constexpr const char* LBL_STAT = "lb___c331";
    static constexpr const char* TXT_STAT = "xf111____";
    // Literal keys: the temperature 0 (switched off) and the temperature unit.
    static constexpr const char* KEY_TEMP_OFF = "s041";
    static constexpr const char* KEY_TEMP_UNIT = "u021";
    static constexpr const char* FRMT_TEMP = "{0} {1}";
    // The temperature the printer reports for a heater that has none.
    static constexpr int TEMP_NONE = -1;

    HeaterUnitPanel(const QString& name, const QString& title, AbPrnStat* status, AbPropPrnSetup* setup,
                    int heater);

    int getHeaterIndex() const { return i_idxHeater; }
    QString getTitle() const { return i_sTitle; }

    // The unit's fields from a copy of the status record.
    void forceDisp(const AbPrnStat& status);
    // Every field of the unit empty.
    void forceClear();

    // The temperature text: empty for a heater reporting a state other than ok; otherwise the
    // "s041" text for 0, empty for -1, else the temperature and the unit text.
    static QString getTemperatureText(qint32 state, qint32 temperature);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    QString i_sTitle;
    AbPrnStat* i_statPrn;
    int i_idxHeater;
    AbPropPrnSetup* i_propSetup;
};

} // namespace rip
