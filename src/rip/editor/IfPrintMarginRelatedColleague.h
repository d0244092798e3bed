#pragma once

namespace rip {

// A tab that follows the print margins (the tiling tab).
class IfPrintMarginRelatedColleague
{
public:
    virtual ~IfPrintMarginRelatedColleague() = default;
    virtual void forcePrintMarginChanged() = 0;
};

} // namespace rip
