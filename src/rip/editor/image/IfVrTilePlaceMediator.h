#pragma once

namespace rip {

// The roll tiling tab as its tile placement panels see it.
class IfVrTilePlaceMediator
{
public:
    virtual ~IfVrTilePlaceMediator() = default;
    virtual void reportChangeCenter() = 0;
    virtual void reportChangeEvenReverse() = 0;
    virtual void reportChangeFreeLocation() = 0;
    virtual void reportPressRearrange() = 0;
};

} // namespace rip
