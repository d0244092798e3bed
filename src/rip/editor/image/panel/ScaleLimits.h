#pragma once

#include <QList>

#include <optional>

namespace rip {

// The limits of the scale entries, one element per selected job in selection order (element 0
// the lead job): sizes in mm, ratios in percent. An array the hub has not set yet, or an element
// beyond its end, sets no limit for that job.
struct ScaleLimits
{
    using Array = std::optional<QList<double>>;

    Array i_mmScanMin_a;
    Array i_mmScanMax_a;
    Array i_mmFeedMin_a;
    Array i_mmFeedMax_a;
    Array i_mmScanRatioMin_a;
    Array i_mmScanRatioMax_a;
    Array i_mmFeedRatioMin_a;
    Array i_mmFeedRatioMax_a;

    // The element of job i, none when the array is unset or shorter.
    static std::optional<double> at(const Array& limits, int i)
    {
        if (!limits || i < 0 || i >= limits->size())
            return std::nullopt;
        return limits->at(i);
    }
};

} // namespace rip
