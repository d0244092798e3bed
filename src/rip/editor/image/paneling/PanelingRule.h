#pragma once

#include <QtGlobal>

namespace rip {

class EditJobStructure;

// What the paneling and seal panels do to a job, without their widgets. The repeat unit is the
// job's extended size (trimmed size plus edges); counts never exceed what the count spinners
// can show.
class PanelingRule final
{
public:
    PanelingRule() = delete;

    static constexpr double DEFAULT_MAX_SCAN_MM = 2500.0;
    static constexpr double DEFAULT_MAX_FEED_MM = 50000.0;
    // The distance of a seal sheet from the media edge when seals are chosen.
    static constexpr double SEAL_EDGE_MM = 25.0;
    // The largest count the count spinners take (eight columns).
    static constexpr int MAX_COUNT = 99999999;

    struct TypeChange
    {
        bool changed = false;
        bool wasOff = false;
    };
    // Stores the paneling type; any type but off switches the cut line and register marks off,
    // the seal type puts the job at the seal sheet's distance from the media edge.
    static TypeChange setType(EditJobStructure& job, int type);

    // The numerator shown for a typed one over the mother: within [1, mother - 1].
    static int clampNumerator(int numerator, int mother);

    // How many extended sizes fit in the largest area; an extended size not above 0 fits as
    // many as a count can hold.
    static int fitCount(double largestMm, double extendedMm);
    // A typed repeat count brought within [1, fitCount].
    static int clampRepeats(int typed, double largestMm, double extendedMm);
    // The most seals on the largest area: rows along times seals per row, capped.
    static int maxSeals(double largestScanMm, double largestFeedMm, double extendedScanMm, double extendedFeedMm);

    // By number of repeats: the areas follow from the repeats; true when one changed.
    static bool recomputeArea(EditJobStructure& job);
};

} // namespace rip
