#pragma once

#include <QList>

#include <memory>

namespace rip {

class EditJobStructure;

// What the rotate, mirror and move groups do to the selected jobs (selection order, element 0
// the lead job), without their widgets.
class BasicRotateRule final
{
public:
    BasicRotateRule() = delete;

    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    // The per-job step after the job's rotation was set from oldAngle to its present one: width
    // and height of the scale ratio and the scaled size swap when exactly one of the two angles
    // is sideways, and the output trims turn with the image by (new - old) mod 360. The offset,
    // the mirror flag and the trims at 100 % stay.
    static void processRotate(EditJobStructure& job, int oldAngle);
    // Turns every job whose rotation differs from the angle; true when any did.
    static bool rotate(const Jobs& jobs, int angle);
    // Mirrors every job whose flag differs: left and right trims exchange at 0 and 180 degrees,
    // top and bottom at 90 and 270. True when any job changed.
    static bool mirror(const Jobs& jobs, bool on);

    struct Move
    {
        double lead = 0.0;   // the lead job's offset before the move
        double delta = 0.0;  // how far every job moved
        bool cut = false;    // the typed distance was cut to keep the jobs within the limits
    };
    // Moves the jobs together so that the lead job's offset (scan: x, feed: y) becomes the
    // value, the distance cut so that no job leaves [min, max]. Nothing moves for a value equal
    // to the lead job's offset or a distance cut to 0.
    static Move move(const Jobs& jobs, bool scan, double value, double min, double max);
};

} // namespace rip
