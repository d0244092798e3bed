/*
 * Holds the numeric bounds that checks elsewhere compare operator input against; nothing here
 * clamps or rejects a value. Members are compile-time constants and the constructor is deleted, so
 * a bound is read through the class name and there is no state. Many bounds come in MIN_ and MAX_
 * pairs, but some stand alone or take their partner from a differently named constant. The type is
 * part of the contract: qint32 bounds suit whole numbers, while double bounds also let fractions
 * through.
 */
#pragma once

#include <QtGlobal>

namespace rip {

// The lowest and highest value the operator may enter for each adjustable quantity, and the
// largest counts of stored things. Lengths in millimetres. Whether a bound is inclusive is the
// business of the check that uses it.
class LimitLiteral final
{
public:
    LimitLiteral() = delete;

    // --- counts and stored things
    static constexpr qint32 MAX_PRINTER = 4;
    // The count ceilings are independent of one another. A group may hold 30 jobs while a method
    // may hold 200, so passing one check says nothing about the other.
    static constexpr qint32 MAX_HOT = 30;
    static constexpr qint32 MAX_JOB_EVERY_METHOD = 200;
    static constexpr qint32 MAX_CONDITION_EVERY_METHOD = 100;
    static constexpr qint32 MAX_ADJUST_PROPERTY = 300;
    static constexpr qint32 MAX_GROUP_JOB = 30;
    static constexpr qint32 MAX_TILE = 100;
    // A count limit that applies on older Windows versions.
    static constexpr qint32 MAX_OLD_WIN_SHARED = 11;
    static constexpr qint32 MAX_CUT_COUNT = 5000;
    // A double, although the cut count with the same value is a qint32. Comparing it with an int
    // is exact, since 5000 has an exact double form.
    static constexpr double MAX_REPLACE_COUNT = 5000.0;
    static constexpr qint32 MIN_JOB_COPY = 1;
    static constexpr qint32 MAX_JOB_COPY = 9999;
    // The cycle range is held in doubles, so a range check alone accepts 1.5. A caller that needs
    // whole cycles must test for that separately.
    static constexpr double MIN_CYCLE_COUNT = 1.0;
    static constexpr double MAX_CYCLE_COUNT = 999.0;
    static constexpr qint32 MIN_LEAF_REPEAT_COUNT = 1;
    static constexpr qint32 MAX_LEAF_REPEAT_COUNT = 9999;
    static constexpr qint32 MIN_ROLL_FEED_REPEAT_COUNT = 1;
    static constexpr qint32 MAX_ROLL_FEED_REPEAT_COUNT = 9999;
    static constexpr qint32 MIN_ROLL_SCAN_REPEAT_COUNT = 1;
    // The repeat limit in the scan direction is 99, against 9999 in the feed direction, so the two
    // checks cannot share one constant.
    static constexpr qint32 MAX_ROLL_SCAN_REPEAT_COUNT = 99;
    // Starting at 2 keeps 0 and 1 out. Division by an accepted value is therefore defined and
    // gives at most half of the whole: 1000 mm with denominator 2 gives 500 mm.
    static constexpr qint32 MIN_PANELING_DENOMINATOR = 2;
    static constexpr qint32 MAX_PANELING_DENOMINATOR = 9999;
    // This lower bound is a qint32 and is common to both axes. The upper bounds are doubles, one
    // for feed and one for scan, so a check that uses both ends mixes the types.
    static constexpr qint32 MIN_PANELING_SEAL_COUNTS = 1;
    static constexpr double MIN_OVERPRINT = 1.0;
    static constexpr double MAX_OVERPRINT = 9.0;
    static constexpr qint32 MIN_CLEAR_PRINT_TIMES = 1;
    static constexpr qint32 MAX_CLEAR_PRINT_TIMES = 9;
    static constexpr qint32 MIN_UV_TIMES = 1;
    static constexpr qint32 MAX_UV_TIMES = 2;

    // --- geometry (mm)
    static constexpr double MIN_JOB_SCALE = 0.353;
    static constexpr double MAX_JOB_SCALE = 50000.0;
    // A percentage by its name, not a length like its neighbours. It has no MAX_ partner here, so
    // a check built on it covers the lower side only.
    static constexpr double MIN_JOB_SCALE_PCNT = 0.01;
    static constexpr double MIN_TRIM_ORG_SIZE = 0.353;
    // The feed range is lopsided, from 50 m backwards to 100 m forwards, while the scan range is
    // symmetrical at 5 m either way. Negating a valid feed move can give an invalid one: 60000 is
    // inside the range and -60000 is not.
    static constexpr double MIN_JOB_MOVE_FEED = -50000.0;
    static constexpr double MAX_JOB_MOVE_FEED = 100000.0;
    static constexpr double MIN_JOB_MOVE_SCAN = -5000.0;
    static constexpr double MAX_JOB_MOVE_SCAN = 5000.0;
    // Margins start at zero, so a negative gap between copies lies outside the range.
    static constexpr double MIN_JOB_COPY_MARGIN_FEED = 0.0;
    static constexpr double MAX_JOB_COPY_MARGIN_FEED = 1000.0;
    static constexpr double MIN_JOB_COPY_MARGIN_SCAN = 0.0;
    static constexpr double MAX_JOB_COPY_MARGIN_SCAN = 1000.0;
    static constexpr double MIN_ALIGN_MARGIN_FEED = 0.0;
    static constexpr double MAX_ALIGN_MARGIN_FEED = 1000.0;
    static constexpr double MIN_ALIGN_MARGIN_SCAN = 0.0;
    static constexpr double MAX_ALIGN_MARGIN_SCAN = 1000.0;
    static constexpr double MIN_BEFORE_MARGIN = 0.0;
    static constexpr double MAX_BEFORE_MARGIN = 9999.0;
    static constexpr double MIN_AFTER_MARGIN = 0.0;
    static constexpr double MAX_AFTER_MARGIN = 9999.0;
    static constexpr double MIN_AFTER_FEED = 1.0;
    static constexpr double MAX_AFTER_FEED = 800.0;
    static constexpr double MIN_SCAN_DRY = 0.0;
    static constexpr double MIN_EDGE_EXTEND = 0.0;
    static constexpr double MAX_EDGE_EXTEND = 100.0;
    static constexpr double MIN_CORNER = 0.0;
    static constexpr double MAX_CORNER = 100.0;
    // 25.4 mm is exactly one inch. Only the lower side is limited here.
    static constexpr double MIN_TILE_SIZE = 25.4;
    static constexpr double MIN_TILE_MARGIN_FEED = 0.0;
    static constexpr double MAX_TILE_MARGIN_FEED = 1000.0;
    static constexpr double MIN_TILE_MARGIN_SCAN = 0.0;
    static constexpr double MAX_TILE_MARGIN_SCAN = 1000.0;
    // The same four values as for moving a job, but written out separately. Changing the job
    // limits leaves the tile limits as they are.
    static constexpr double MIN_TILE_MOVE_FEED = -50000.0;
    static constexpr double MAX_TILE_MOVE_FEED = 100000.0;
    static constexpr double MIN_TILE_MOVE_SCAN = -5000.0;
    static constexpr double MAX_TILE_MOVE_SCAN = 5000.0;
    // Zero lies below the range, so 0 mm cannot pass this check as a way to say there is no
    // overlap.
    static constexpr double MIN_OVERLAP = 5.0;
    static constexpr double MAX_OVERLAP = 100.0;
    static constexpr double MIN_PANELING_SIZE_FEED = 0.0;
    // 300 m along the feed, against 2.5 m across the scan for the matching bound below. Mixing up
    // the axes would let far too large a scan size through.
    static constexpr double MAX_PANELING_SIZE_FEED = 300000.0;
    static constexpr double MIN_PANELING_SIZE_SCAN = 0.0;
    static constexpr double MAX_PANELING_SIZE_SCAN = 2500.0;
    // These two carry the panel size limits again, 300000 and 2500, as separate constants. A
    // change to the size limits has to be repeated here if the two are to stay equal.
    static constexpr double MAX_PANELING_SEAL_COUNTS_FEED = 300000.0;
    static constexpr double MAX_PANELING_SEAL_COUNTS_SCAN = 2500.0;
    static constexpr double MIN_PANELING_SEAL_MARGIN_FEED = 0.0;
    static constexpr double MAX_PANELING_SEAL_MARGIN_FEED = 1000.0;
    static constexpr double MIN_PANELING_SEAL_MARGIN_SCAN = 0.0;
    static constexpr double MAX_PANELING_SEAL_MARGIN_SCAN = 1000.0;
    static constexpr double MIN_PANELING_SEAL_ROLLER = 5.0;
    static constexpr double MAX_PANELING_SEAL_ROLLER = 100.0;
    // The preview feed range ends at 50 m, but a job may be moved up to 100 m. A position such as
    // 60000 is valid as a job move and yet outside this range.
    static constexpr double MIN_PREVIEW_FEED = -50000.0;
    static constexpr double MAX_PREVIEW_FEED = 50000.0;
    static constexpr double MIN_PREVIEW_SCAN = -5000.0;
    static constexpr double MAX_PREVIEW_SCAN = 5000.0;
    // Roll media length.
    static constexpr double MAX_ROLL_FEED = 100000.0;
    static constexpr double MIN_PRINT_AREA_SIZE_FEED = 25.4;
    static constexpr double MIN_PRINT_AREA_SIZE_SCAN = 25.4;
    static constexpr double MIN_REGISTER_MARK_SIZE = 4.0;
    static constexpr double MAX_REGISTER_MARK_SIZE = 40.0;
    // The widest line, 1.0 mm, is a quarter of the smallest mark size, 4.0 mm. Every width in the
    // range therefore stays below every size in the range.
    static constexpr double MIN_REGISTER_MARK_WIDTH = 0.3;
    static constexpr double MAX_REGISTER_MARK_WIDTH = 1.0;
    static constexpr double MIN_POS_ADJ_REGISTER_MARK = 0.0;
    static constexpr double MAX_POS_ADJ_REGISTER_MARK = 1000.0;
    static constexpr double MIN_HEAD_WITHDRAWAL_OFFSET = 0.0;
    // 50999.99 has no exact binary form. Compare against this constant, not against a value worked
    // out from parts, which may differ in the last bits.
    static constexpr double MAX_HEAD_WITHDRAWAL_OFFSET = 50999.99;
    // The longest cut.
    static constexpr double MIN_MAX_CUT_LENGTH = 0.0;
    static constexpr double MAX_MAX_CUT_LENGTH = 50999.99;
    // Cutter offset.
    static constexpr double MIN_CUT_OFFSET = 0.0;
    static constexpr double MAX_CUT_OFFSET = 2.5;

    // --- colour and print values
    static constexpr double MIN_ALL_DENSITY = -50.0;
    static constexpr double MAX_ALL_DENSITY = 50.0;
    static constexpr double MIN_COLOR_DENSITY = -50.0;
    static constexpr double MAX_COLOR_DENSITY = 50.0;
    static constexpr double MIN_CONTRAST = -50.0;
    static constexpr double MAX_CONTRAST = 50.0;
    static constexpr double MIN_PRINT_DENSITY = 0.0;
    static constexpr double MAX_PRINT_DENSITY = 100.0;
    static constexpr double MIN_PRINT_MAX_DENSITY = 0.0;
    static constexpr double MAX_PRINT_MAX_DENSITY = 100.0;
    static constexpr double MIN_REPLACE_DENSITY = 0.0;
    static constexpr double MAX_REPLACE_DENSITY = 100.0;
    static constexpr double MIN_MULTI_OUTPUT = 0.0;
    static constexpr double MAX_MULTI_OUTPUT = 100.0;
    // Curve control points.
    static constexpr double MIN_CONTROL_INPUT = 0.0;
    static constexpr double MAX_CONTROL_INPUT = 255.0;
    static constexpr double MIN_CONTROL_OUTPUT = 0.0;
    static constexpr double MAX_CONTROL_OUTPUT = 255.0;
    // The two limit points sit at opposite ends of their scales. CMYK starts at 0, no ink, and
    // goes up to 20. RGB ends at 255, full light, and goes down to 204, which is 255 less a fifth
    // of it (51).
    static constexpr double MIN_CMYK_LIMIT_POINT = 0.0;
    static constexpr double MAX_CMYK_LIMIT_POINT = 20.0;
    static constexpr double MIN_RGB_LIMIT_POINT = 204.0;
    static constexpr double MAX_RGB_LIMIT_POINT = 255.0;
    // Degrees.
    static constexpr float MIN_AM_SCREEN_ANGLE = 0.0f;
    // If both bounds are taken as inclusive, 0 and 360 are accepted as different numbers for the
    // same direction.
    static constexpr float MAX_AM_SCREEN_ANGLE = 360.0f;
    // Lines per inch.
    static constexpr qint32 MIN_AM_SCREEN_LPI = 16;
    static constexpr qint32 MAX_AM_SCREEN_LPI = 150;

    // --- cutting, heating, timing and devices
    static constexpr qint32 MIN_CUT_PRESS = 10;
    static constexpr qint32 MAX_CUT_PRESS = 300;
    static constexpr qint32 MIN_CUT_SPEED = 1;
    static constexpr qint32 MAX_CUT_SPEED = 30;
    // A drying time of 0 is within the range, while the heater time below starts at 1.
    static constexpr qint32 MIN_DRY_TIME = 0;
    static constexpr qint32 MAX_DRY_TIME = 6000;
    static constexpr qint32 MIN_HEATER_TIME = 1;
    static constexpr qint32 MAX_HEATER_TIME = 6000;
    // Printer power-off timer.
    static constexpr qint32 MIN_PRINTER_POFF_TIMER = 1;
    static constexpr qint32 MAX_PRINTER_POFF_TIMER = 60;
    // Status polling interval in seconds.
    static constexpr double MIN_PRINTER_STATUS_INTERVAL = 10.0;
    static constexpr double MAX_PRINTER_STATUS_INTERVAL = 600.0;
    static constexpr double MIN_TIME_OUT_1284 = 1.0;
    static constexpr double MAX_TIME_OUT_1284 = 3600.0;
    // The 1394 range differs from the other two ports: it includes 0 and runs to 65535, the
    // largest unsigned 16-bit value. The 1284 and USB2 ranges both run from 1 to 3600, so the
    // limits must be picked by port.
    static constexpr double MIN_TIME_OUT_1394 = 0.0;
    static constexpr double MAX_TIME_OUT_1394 = 65535.0;
    static constexpr double MIN_TIME_OUT_USB2 = 1.0;
    static constexpr double MAX_TIME_OUT_USB2 = 3600.0;
    // Free disk space kept, in gigabytes.
    static constexpr double MIN_DISK_KEEP_GB = 1.0;
    static constexpr double MAX_DISK_KEEP_GB = 99.0;
};

} // namespace rip
