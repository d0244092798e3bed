#include "rip/editor/print/adjust/DeviceAdjustRules.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/unit/UnitUtil.h"

namespace rip {

DeviceAdjustRules::HeaterSend DeviceAdjustRules::planHeaterSend(const std::array<Heater, 3>& heaters,
                                                                 bool afterHeaterOption)
{
    HeaterSend send;
    send.threeHeaters = afterHeaterOption;
    const QString panel = LiteralLocalizer::getInstance().getString(QString::fromLatin1(LTR_PANEL));
    for (int i = 0; i < 3; ++i) {
        const Heater& h = heaters[i];
        qint32 value = -1;
        if (h.present) {
            if (h.source == 1 && h.recommended)
                value = *h.recommended;
            else if (h.source == 2)
                value = h.value;
            // A damaged set's unknown source must not switch the heater off: the printer's own
            // setting stays, as for the panel.
        }
        send.values[i] = value;
        send.texts[i] = value == -1 ? panel : UnitUtil::getHeaterTempretureString(value);
    }
    return send;
}

} // namespace rip
