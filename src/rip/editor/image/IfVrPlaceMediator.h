#pragma once

namespace rip {

// The roll layout tab as its whole-placement and duplex panels see it. The duplex report says
// whether the setting before the change was verso.
class IfVrPlaceMediator
{
public:
    virtual ~IfVrPlaceMediator() = default;
    virtual void reportChangeCenter() = 0;
    virtual void reportChangeDuplexPrint(bool wasVerso) = 0;
};

} // namespace rip
