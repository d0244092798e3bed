/*
 * Binds the base number page to the power-off timer of the edited environment document, with a
 * range of 1 to 60.
 */
#include "rip/env/option/PrinterOptionPanel.h"

#include "rip/properties/XmlEnv.h"

namespace rip {

PrinterOptionPanel::PrinterOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbNumberOptionPanel(dialog, name, tab, {LBL_TITLE, SPN_TIMER, LBL_UNIT, 1, 60})
{
    build();
}

qint32 PrinterOptionPanel::_value() const
{
    // Without a stored timer the page shows 5, which lies inside the range given above.
    return i_propEnv->getPrinterPowerOffTimer().value_or(5);
}

void PrinterOptionPanel::_setValue(qint32 value)
{
    i_propEnv->setPrinterPowerOffTimer(value);
}

} // namespace rip
