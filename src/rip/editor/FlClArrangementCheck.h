#pragma once

#include "rip/editor/AbFlatArrangementCheck.h"

namespace rip {

// Colour layouts on flatbed models: a tiling job is checked tile by tile.
class FlClArrangementCheck final : public AbFlatArrangementCheck
{
public:
    explicit FlClArrangementCheck(int printerNo) : AbFlatArrangementCheck(printerNo) {}

    bool checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                             bool interactive) override;

protected:
    // The only job, when it is a tiling job of a model that tiles; null otherwise.
    virtual std::shared_ptr<EditJobStructure> _getTilingEditJob(const Jobs& jobs) { return _getTilingJob(jobs); }
};

} // namespace rip
