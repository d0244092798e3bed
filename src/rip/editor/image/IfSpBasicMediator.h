#pragma once

namespace rip {

// The layout tab of the separation methods as its reverse panel sees it.
class IfSpBasicMediator
{
public:
    virtual ~IfSpBasicMediator() = default;
    virtual void reportChangeReverse() = 0;
};

} // namespace rip
