#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace rip {

// The rules of the device-adjustment panel that need no window.
class DeviceAdjustRules final
{
public:
    DeviceAdjustRules() = delete;

    // Step of the media feed speed.
    static constexpr qint32 STEP_VALUE = 10;
    // Literal text that names the printer's operation panel.
    static constexpr const char* LTR_PANEL = "v016";

    // The media feed speed cut down to a multiple of the step.
    static qint32 snapMediaFeedSpeed(qint32 value) { return value / STEP_VALUE * STEP_VALUE; }

    // One heater as the selected set and the device profile see it.
    struct Heater
    {
        bool present = false;                 // the model has the heater
        qint32 source = 0;                    // 0 panel, 1 profile, 2 the set's value
        qint32 value = 0;                     // the set's own value
        std::optional<qint32> recommended;    // the profile's value, none when it has none
    };

    // What is sent to the printer for the three heaters (pre, print, after).
    struct HeaterSend
    {
        std::array<qint32, 3> values{{-1, -1, -1}};
        // The text of each value for the applied-messages (the panel's name for -1).
        std::array<QString, 3> texts;
        // True: setHeaterTempVxl3 with all three; false: setHeaterTemp with the first two.
        bool threeHeaters = false;
    };

    // Panel (0) and an unknown source send -1 (the printer keeps its own setting); the profile
    // (1) its recommendation or -1 without one; the set (2) its own value (0 is off). A heater
    // the model lacks sends -1.
    static HeaterSend planHeaterSend(const std::array<Heater, 3>& heaters, bool afterHeaterOption);
};

} // namespace rip
