#pragma once

namespace rip {

// The layout tab as its trimming panel sees it.
class IfImgMediator
{
public:
    virtual ~IfImgMediator() = default;
    virtual void reportChangeTriming() = 0;
};

} // namespace rip
