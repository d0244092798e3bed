#pragma once

#include <QtGlobal>

namespace rip {

// Heater kinds and their indices in heater arrays.
class HeaterLiteral final
{
public:
    HeaterLiteral() = delete;

    static constexpr qint32 PRE_HEATER = 1;
    static constexpr qint32 PRN_HEATER = 2;
    static constexpr qint32 AFT_HEATER = 3;
    static constexpr qint32 EXT_HEATER = 4;
    static constexpr qint32 MAX_HEATER = 4;

    static constexpr qint32 IDX_PRE_HEATER = 0;
    static constexpr qint32 IDX_PRN_HEATER = 1;
    static constexpr qint32 IDX_AFT_HEATER = 2;
    static constexpr qint32 IDX_EXT_HEATER = 3;

    static constexpr qint32 HEATER_OFF = 0;
    // No heater.
    static constexpr qint32 HEATER_NONE = -1;
    // A command parameter left to the operation panel.
    static constexpr qint32 CMD_PRM_OPNL = -1;
};

} // namespace rip
