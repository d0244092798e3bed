#pragma once

#include "rip/env/option/AbNumberOptionPanel.h"

namespace rip {

// The printer page: the printer's automatic power-off timer, in minutes. Shown only when a
// registered printer's model has "F_AutoPowerOff".
class PrinterOptionPanel final : public AbNumberOptionPanel
{
public:
    static constexpr const char* LBL_TITLE = "lb___a600";
    static constexpr const char* SPN_TIMER = "sn822____";
    static constexpr const char* LBL_UNIT = "lb___u052";

    PrinterOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

protected:
    qint32 _value() const override;
    void _setValue(qint32 value) override;
};

} // namespace rip
