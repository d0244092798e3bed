#pragma once

namespace rip {

class EditJobStructure;

// What the copies group does to its one job, without its widgets: the copy count with the copy
// nesting flag, the interval way, and the space and pitch between copies, the space following
// the pitch in the pitch way (space = pitch - the job's size in that direction).
class BasicCopyRule final
{
public:
    BasicCopyRule() = delete;

    // The pitch limits in mm.
    struct PitchLimits
    {
        double scanMin = 0.0;
        double scanMax = 0.0;
        double feedMin = 0.0;
        double feedMax = 0.0;
    };

    // A new count n sets the nest flag to n > 1; false when n is the stored count.
    static bool setCount(EditJobStructure& job, int count);
    // The interval way (0 space, 1 pitch); false when it is the stored way.
    static bool setIntervalWay(EditJobStructure& job, int way);
    // A typed space; false when it equals the stored one. The pitch stays.
    static bool setSpace(EditJobStructure& job, bool scan, double mm);
    // A typed pitch; false when it equals the stored one. The space follows it.
    static bool setPitch(EditJobStructure& job, bool scan, double mm);
    // Only with more than one copy in the pitch way: each direction (scan first) cut to its
    // maximum, then raised to its minimum; only a cut pitch is stored; then the space follows the
    // pitch. True when a pitch was cut.
    static bool checkPitch(EditJobStructure& job, const PitchLimits& limits);
    // In the pitch way: the space of each direction from the pitch, stored where it differs.
    static void deriveSpace(EditJobStructure& job);
};

} // namespace rip
