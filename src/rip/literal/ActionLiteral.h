#pragma once

namespace rip {

// Action keys of the main menu and of the image-edit actions (nine-character component names).
// The RIPnPRN keys name the simultaneous RIP and print, the RIP_PRN keys RIP followed by print.
class ActionLiteral final
{
public:
    ActionLiteral() = delete;

    // Menu titles.
    static constexpr const char* M_FILE = "ac___o100";
    static constexpr const char* M_DSP = "ac___o111";
    static constexpr const char* M_ENV = "ac___o123";
    static constexpr const char* M_EDIT = "ac___o132";
    static constexpr const char* M_JOB = "ac___o133";
    static constexpr const char* M_JOB_CUT_MENU = "ac___o138";

    // Menu commands.
    static constexpr const char* M_FILE_OPEN = "ac000o102";
    static constexpr const char* M_FILE_EXIT = "ac001o103";
    static constexpr const char* M_EDIT_SEL_ALL = "ac003o109";
    static constexpr const char* M_EDIT_UNSEL_ALL = "ac004o110";
    static constexpr const char* M_JOB_PROP = "ac005o122";
    static constexpr const char* M_JOB_EDIT = "ac006o129";
    static constexpr const char* M_JOB_DEL_RIP = "ac008o108";
    static constexpr const char* M_JOB_DEL_ALL = "ac009o107";
    static constexpr const char* M_JOB_RIPnPRN = "ac010o118";
    static constexpr const char* M_JOB_RIP_PRN = "ac011o119";
    static constexpr const char* M_JOB_RIP = "ac012o117";
    static constexpr const char* M_JOB_PRN = "ac013o120";
    static constexpr const char* M_JOB_COMPOSITE = "ac015o115";
    static constexpr const char* M_JOB_UNGRP = "ac016o116";
    static constexpr const char* M_DSP_PRN_STAT = "ac018o112";
    static constexpr const char* M_ENV_PORT = "ac020o124";
    static constexpr const char* M_ENV_OPTION = "ac023o128";
    static constexpr const char* M_JOB_STOP = "ac024o114";
    static constexpr const char* M_JOB_DUP = "ac025o105";
    static constexpr const char* M_JOB_BACKUP = "ac026o134";
    static constexpr const char* M_FILE_RESTORE = "ac027o135";
    static constexpr const char* M_ENV_VERSION = "ac028o136";
    static constexpr const char* M_JOB_POWER_OFF = "ac029o137";
    static constexpr const char* M_JOB_RIPnPRN_CUT = "ac030o139";
    static constexpr const char* M_JOB_RIP_PRN_CUT = "ac031o140";
    static constexpr const char* M_JOB_PRN_CUT = "ac032o141";
    static constexpr const char* M_JOB_CUT = "ac033o142";
    static constexpr const char* M_ENV_PRINTER = "ac034o143";

    // Image-edit actions.
    static constexpr const char* E_IMAGE_ROTATE = "ac400e020";
    static constexpr const char* E_IMAGE_ROTATE_OFF = "ac401v003";
    static constexpr const char* E_IMAGE_ROTATE_90 = "ac402e021";
    static constexpr const char* E_IMAGE_ROTATE_180 = "ac403e022";
    static constexpr const char* E_IMAGE_ROTATE_270 = "ac404e023";
    static constexpr const char* E_IMAGE_MIRROR = "ac405e030";
    static constexpr const char* E_IMAGE_MIRROR_OFF = "ac406v003";
    static constexpr const char* E_IMAGE_MIRROR_ON = "ac407e031";
    static constexpr const char* E_IMAGE_CLEAR_GROUP = "ac408o116";
};

} // namespace rip
