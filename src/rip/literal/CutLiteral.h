#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <set>

namespace rip {

// Cutting: switches, where cut conditions come from, register-mark detection and search
// patterns, head withdrawal, curve approximation, plotter defaults, reserved spot-colour names
// and the tool names of the maker's plotter command language.
class CutLiteral final
{
public:
    CutLiteral() = delete;

    static constexpr qint32 CUT_OFF = 0;
    static constexpr qint32 CUT_ON = 1;

    static constexpr qint32 CUT_MODE_PLOTTER = 0;
    static constexpr qint32 CUT_MODE_CONDITION = 1;
    static constexpr qint32 CUT_MODE_TOOL = 2;

    static constexpr qint32 DETECT_MARK_OFF = 0;
    static constexpr qint32 DETECT_MARK_ROLL = 1;
    static constexpr qint32 DETECT_MARK_LEAF = 2;

    static constexpr qint32 SEARCH_POSITION_1 = 1;
    static constexpr qint32 SEARCH_POSITION_2_1 = 2;
    static constexpr qint32 SEARCH_POSITION_2_2 = 3;
    static constexpr qint32 SEARCH_POSITION_3 = 4;
    static constexpr qint32 SEARCH_POSITION_4 = 5;

    static constexpr qint32 HEAD_WITHDRAWAL_ORG = 1;
    static constexpr qint32 HEAD_WITHDRAWAL_LEN = 2;

    static constexpr qint32 APPROXIMATION_TYPE_LINE = 0;
    static constexpr qint32 APPROXIMATION_TYPE_ARC = 1;

    // Left to the plotter.
    static constexpr qint32 SPEED_DEFAULT = -1;
    static constexpr qint32 PRESS_DEFAULT = -1;
    static constexpr double OFFSET_DEFAULT = -1.0;

    // Longest spot-colour name of a cut line.
    static constexpr qint32 MAX_SPOT_COLOR_NAME = 30;
    // Reserved spot-colour name of the frame cut.
    static constexpr const char* RESERVE_NAME = "FRAMECUT";

    // The maker's plotter command language and its step sizes.
    static constexpr const char* ZGL_IIC = "ZGL-IIc";
    static constexpr std::array<double, 2> ZGL_IIC_STEP_SIZES{0.01, 0.025};

    // Tool names of the cutters and of the other tools.
    static constexpr const char* TOOL_CUT1 = "CUT1";
    static constexpr const char* TOOL_CUT2 = "CUT2";
    static constexpr const char* TOOL_CUT3 = "CUT3";
    static constexpr const char* TOOL_CUT4 = "CUT4";
    static constexpr const char* TOOL_CUT5 = "CUT5";
    static constexpr const char* TOOL_HLF = "HLF";
    static constexpr const char* TOOL_PEN = "PEN";
    static constexpr const char* TOOL_PIN = "PIN";
    // The tools' names in plotter commands.
    static constexpr const char* TOOL_CMD_CUT1 = "CT1";
    static constexpr const char* TOOL_CMD_CUT2 = "CT2";
    static constexpr const char* TOOL_CMD_CUT3 = "CT3";
    static constexpr const char* TOOL_CMD_CUT4 = "CT4";
    static constexpr const char* TOOL_CMD_CUT5 = "CT5";
    static constexpr const char* TOOL_CMD_HLF = "HLF";
    static constexpr const char* TOOL_CMD_PEN = "PEN";
    static constexpr const char* TOOL_CMD_PIN = "PIN";

    // A new sorted set of the reserved spot-colour names.
    static std::set<QString> getReservedWord();
    // The step sizes of a plotter command language (exact match); none for any other language.
    static std::optional<std::array<double, 2>> getStepSize(const QString& language);
};

} // namespace rip
