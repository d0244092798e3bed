#pragma once

#include <memory>

namespace rip {

class AbPropArea;

// A part of the print-area tab that shows the selected preset: the viewer, the preset list,
// the group and its sub-panels.
class IfPrintAreaColleague
{
public:
    virtual ~IfPrintAreaColleague() = default;
    // Shows the current preset again.
    virtual void forceDisp() = 0;
    // Takes another preset.
    virtual void forceSetTarget(const std::shared_ptr<AbPropArea>& area) = 0;
};

// A sub-panel of the print-area group: copies the values it edits from the preset shown into
// another preset (a preset being added starts as a copy of what is shown).
class IfPrintAreaGroupColleague
{
public:
    virtual ~IfPrintAreaGroupColleague() = default;
    virtual void forceReflectProperty(const std::shared_ptr<AbPropArea>& area) = 0;
};

} // namespace rip
