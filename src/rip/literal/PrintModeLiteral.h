/*
 * Names the integer codes of the print-mode settings as compile-time constants, so there is no
 * state and no order of use. A code is unique only within its own group: 1 is DENSITY_ON,
 * DIRECTION_BI and FAN_NORM alike, so a value has to be read together with the setting it belongs
 * to.
 */
#pragma once

#include <QtGlobal>

namespace rip {

// Print-mode settings. OPNL: the value set on the printer's operation panel is used.
class PrintModeLiteral final
{
public:
    PrintModeLiteral() = delete;

    static constexpr qint32 DENSITY_OFF = 0;
    static constexpr qint32 DENSITY_ON = 1;

    static constexpr qint32 DIRECTION_UNI = 0;
    static constexpr qint32 DIRECTION_BI = 1;

    // Dot size source: from the profile or set by the user; the number of dot sizes.
    static constexpr qint32 DOT_SIZE_PROF = 1;
    static constexpr qint32 DOT_SIZE_USER = 2;
    static constexpr qint32 DOT_SIZE_COUNT = 3;
    // The three indices run from 0 to DOT_SIZE_COUNT - 1, so an array of DOT_SIZE_COUNT elements
    // can be indexed by them.
    static constexpr qint32 IDX_DOT_SIZE_S = 0;
    static constexpr qint32 IDX_DOT_SIZE_M = 1;
    static constexpr qint32 IDX_DOT_SIZE_L = 2;

    static constexpr qint32 FAN_OPNL = -1;
    static constexpr qint32 FAN_OFF = 0;
    static constexpr qint32 FAN_NORM = 1;
    static constexpr qint32 FAN_WEAK = 2;

    // Five-step fan.
    static constexpr qint32 FAN_5_WEAK = 1;
    // Not interchangeable with the shorter scale above: normal is 3 here but 1 there, and weak is
    // 1 here but 2 there.
    static constexpr qint32 FAN_5_LITTLE_WEAK = 2;
    static constexpr qint32 FAN_5_NORM = 3;
    static constexpr qint32 FAN_5_STRG = 4;

    static constexpr qint32 HEAD_HEIGHT_OPNL = -1;
    static constexpr qint32 HEAD_HEIGHT_USER = 0;

    static constexpr qint32 HEATER_OFF_OPNL = -1;
    static constexpr qint32 HEATER_OFF_USER = 0;

    static constexpr qint32 HEATER_STANDBY_OPNL = -1;
    static constexpr qint32 HEATER_STANDBY_USER = 0;

    static constexpr qint32 HIGHSPEED_OFF = 0;
    static constexpr qint32 HIGHSPEED_ON = 1;
    static constexpr qint32 HIGHSPEED_ON_OFF = 2;

    // Ink-type side.
    static constexpr qint32 INKTYPE_OPNL = -1;
    static constexpr qint32 INKTYPE_FRNT = 0;
    static constexpr qint32 INKTYPE_REAR = 1;

    static constexpr qint32 MASK_PASS_OFF = 1;
    static constexpr qint32 MASK_PASS_ON = 2;
    // Both bits together: 1 | 2 = 3. HIGHSPEED_ON_OFF is a plain third value instead, since
    // HIGHSPEED_OFF is 0.
    static constexpr qint32 MASK_PASS_ON_OFF = 3;

    static constexpr qint32 USE_HEADUNIT_OPNL = -1;

    static constexpr qint32 UV_IRRADIATE_OPNL = -1;
    static constexpr qint32 UV_IRRADIATE_PRINT = 0;
    static constexpr qint32 UV_IRRADIATE_AFTER = 1;

    // The same number as the OPNL codes, so -1 alone does not tell the two apart.
    static constexpr qint32 NO_DEFAULT = -1;
};

} // namespace rip
