/*
 * Gives names to the phase numbers that arrive in the progress callbacks, from 1 to 12 without
 * gaps.
 */
#pragma once

#include <QtGlobal>

namespace rip {

// Processing phases the native engines report through their progress callbacks.
class NativeCommonLiteral final
{
public:
    NativeCommonLiteral() = delete;

    // The numbers are shared with the engines that report them, so renumbering on this side alone
    // would attach a phase to the wrong name. Zero is not used as a phase.
    static constexpr qint32 IDX_NOTIFY_PROCESS_PRE_RIP = 1;
    static constexpr qint32 IDX_NOTIFY_PROCESS_JPEG = 2;
    static constexpr qint32 IDX_NOTIFY_PROCESS_COLOR_CONV = 3;
    static constexpr qint32 IDX_NOTIFY_PROCESS_RENDER = 4;
    static constexpr qint32 IDX_NOTIFY_PROCESS_EXTEND = 5;
    static constexpr qint32 IDX_NOTIFY_PROCESS_TRIM = 6;
    static constexpr qint32 IDX_NOTIFY_PROCESS_INK_CONV = 7;
    static constexpr qint32 IDX_NOTIFY_PROCESS_LAYOUT = 8;
    static constexpr qint32 IDX_NOTIFY_PROCESS_PRINT = 9;
    static constexpr qint32 IDX_NOTIFY_PROCESS_RIP_PRINT = 10;
    static constexpr qint32 IDX_NOTIFY_PROCESS_CUT_DATA = 11;
    static constexpr qint32 IDX_NOTIFY_PROCESS_CUT = 12;
};

} // namespace rip
