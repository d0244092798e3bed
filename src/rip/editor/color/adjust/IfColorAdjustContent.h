#pragma once

#include <memory>

namespace rip {

class AbPropCurve;

// An editing panel of the adjustment group: it works on the chosen set alone.
class IfColorAdjustContent {
public:
    virtual ~IfColorAdjustContent() = default;

    // Shows the values of the current set.
    virtual void forceDisp() = 0;
    // The set has just been saved (may come on the editor's update worker thread).
    virtual void forcePropertyUpdate() = 0;
    // Copies the values shown into a newly created set.
    virtual void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) = 0;
    // Takes this set, or none.
    virtual void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) = 0;
};

} // namespace rip
