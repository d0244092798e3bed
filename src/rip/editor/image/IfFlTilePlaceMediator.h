#pragma once

namespace rip {

// The flatbed tiling tab as its tile placement panel sees it.
class IfFlTilePlaceMediator
{
public:
    virtual ~IfFlTilePlaceMediator() = default;
    virtual void reportChangeEvenReverse() = 0;
    virtual void reportChangeFreeLocation() = 0;
    virtual void reportPressRearrange() = 0;
};

} // namespace rip
