#pragma once

namespace rip {

// The layout tab as its place-align panels see it.
class IfPlaceMediator
{
public:
    virtual ~IfPlaceMediator() = default;
    virtual void reportChangeAlignMargin() = 0;
    virtual void reportChangeNest() = 0;
    virtual void reportPressRearrange() = 0;
};

} // namespace rip
