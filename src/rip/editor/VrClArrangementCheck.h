#pragma once

#include "rip/editor/AbVrtclArrangementCheck.h"

namespace rip {

// Colour layouts on roll models: a tiling job is checked tile by tile, with the centring of
// its tiles and the strip between two rolls.
class VrClArrangementCheck final : public AbVrtclArrangementCheck
{
public:
    explicit VrClArrangementCheck(int printerNo) : AbVrtclArrangementCheck(printerNo) {}

    bool checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                             bool interactive) override;

protected:
    // The only job, when it is a tiling job of a model that tiles; null otherwise.
    virtual std::shared_ptr<EditJobStructure> _getTilingEditJob(const Jobs& jobs) { return _getTilingJob(jobs); }
};

} // namespace rip
