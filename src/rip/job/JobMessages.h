/*
 * Gives each text of the job pipeline a C++ name for its bundle key, grouped by step and often as
 * a start, finish and error trio. The constants hold keys and not texts: a message is looked up
 * when it is shown, for instance by JobSinks::showQuietInfo and JobSinks::showWarning, which take
 * such a key with its arguments. The string has to match its bundle entry letter for letter, while
 * the constant's own name matters only to the code that uses it.
 */
#pragma once

namespace rip {

// The message keys (Message bundle) and process-name keys (Literal bundle) of the job pipeline.
namespace JobMessages {

// --- spool
constexpr const char* SPL_START = "IJ1_JOB000_SPL_START";
constexpr const char* SPL_FINISH = "IJ1_JOB001_SPL_FINISH";
constexpr const char* SPL_ERR = "EJ1_JOB002_SPL_ERR";
constexpr const char* FORMAT = "EJ0_JOB400_FORMAT";
constexpr const char* NO_SIZE = "EJ0_JOB401_NO_SIZE";
constexpr const char* REDUCE_PAGE = "IJ1_JOB402_REDUCE_PAGE";
constexpr const char* MAX_OVER = "AJ0_JOB423_MAX_OVER";
// --- start-up after an intake the program's end cut short
constexpr const char* KEPT_BAD = "IJ1_JOB026_KEPT_BAD_INF";
constexpr const char* RESPOOL = "IJ1_JOB027_RESPOOL";
constexpr const char* RETURNED = "IJ1_JOB028_RETURNED";

// --- cancel
constexpr const char* CANCEL_DETECT = "IJ1_JOB030_CANCEL_DETECT";
constexpr const char* CANCELED = "IJ1_JOB031_CANCELED";
// The two copy variants end in the same words as CANCEL_DETECT and CANCELED above. Only the prefix
// and the number tell them apart (IJ1_JOB030 against IJ2_JOB032), so a search for the ending alone
// finds both.
constexpr const char* CANCEL_DETECT_COPY = "IJ2_JOB032_CANCEL_DETECT";
constexpr const char* CANCELED_COPY = "IJ2_JOB033_CANCELED";
constexpr const char* REMOVED = "IJ1_JOB034_REMOVED";
constexpr const char* CANCELING = "IJ1_JOB035_CANCELING";

// --- RIP
constexpr const char* RIP_START = "IJ1_JOB040_RIP_START";
constexpr const char* RIP_FINISH = "IJ1_JOB041_RIP_FINISH";
constexpr const char* RIP_ERR = "EJ1_JOB042_RIP_ERR";

// --- print of RIP data
constexpr const char* CMD_START = "IJ2_JOB050_CMD_START";
constexpr const char* CMD_FINISH = "IJ2_JOB051_CMD_FINISH";
constexpr const char* CMD_ERR = "EJ2_JOB052_CMD_ERR";

// --- RIP and print at once
constexpr const char* RIPnPRN_START = "IJ2_JOB060_RIPnPRN_START";
constexpr const char* RIPnPRN_FINISH = "IJ2_JOB061_RIPnPRN_FINISH";
constexpr const char* RIPnPRN_ERR = "EJ2_JOB062_RIPnPRN_ERR";

// --- printer-data file
constexpr const char* PRN_START = "IJ2_JOB070_PRN_START";
constexpr const char* PRN_FINISH = "IJ2_JOB071_PRN_FINISH";
constexpr const char* PRN_ERR = "EJ2_JOB072_PRN_ERR";

// --- tiles
constexpr const char* TILE_RIP_START = "IJ3_JOB080_TILE_RIP_START";
constexpr const char* TILE_RIP_FINISH = "IJ3_JOB081_TILE_RIP_FINISH";
constexpr const char* TILE_RIP_ERR = "EJ3_JOB082_TILE_RIP_ERR";
// The TILE_ANY keys (090 to 092) and the TILE_CMD keys (100 to 102) share their endings, such as
// TILE_CMD_START, and differ in prefix and number. Swapping them compiles without complaint and
// shows up only as the wrong message.
constexpr const char* TILE_ANY_CMD_START = "IJ2_JOB090_TILE_CMD_START";
constexpr const char* TILE_ANY_CMD_FINISH = "IJ2_JOB091_TILE_CMD_FINISH";
constexpr const char* TILE_ANY_CMD_ERR = "EJ2_JOB092_TILE_CMD_ERR";
constexpr const char* TILE_CMD_START = "IJ4_JOB100_TILE_CMD_START";
constexpr const char* TILE_CMD_FINISH = "IJ4_JOB101_TILE_CMD_FINISH";
constexpr const char* TILE_CMD_ERR = "EJ4_JOB102_TILE_CMD_ERR";
constexpr const char* TILE_RIPnPRN_START = "IJ4_JOB110_TILE_RIPnPRN_START";
constexpr const char* TILE_RIPnPRN_FINISH = "IJ4_JOB111_TILE_RIPnPRN_FINISH";
constexpr const char* TILE_RIPnPRN_ERR = "EJ4_JOB112_TILE_RIPnPRN_ERR";

// --- layer print
constexpr const char* LAYER_START = "IJ2_JOB130_LAYER_START";
constexpr const char* LAYER_FINISH = "IJ2_JOB131_LAYER_FINISH";
constexpr const char* LAYER_ERR = "EJ2_JOB132_LAYER_ERR";

// --- cut
constexpr const char* CUT_START = "IJ2_JOB160_CUT_START";
constexpr const char* CUT_FINISH = "IJ2_JOB161_CUT_FINISH";
constexpr const char* CUT_ERR = "EJ2_JOB162_CUT_ERR";

// --- process names shown while a step cancels (Literal bundle)
constexpr const char* PROC_PRE_RIP = "c807";
// These codes belong to another bundle than the keys above, so they are no use as the key of a
// JobSinks call. Their numbers do not follow the order of the steps.
constexpr const char* PROC_INSPECT = "c849";
constexpr const char* PROC_RIP = "c806";
constexpr const char* PROC_RIP_PRINT = "o118";
constexpr const char* PROC_PRINT = "c846";
constexpr const char* PROC_CUT = "o138";

} // namespace JobMessages

} // namespace rip
