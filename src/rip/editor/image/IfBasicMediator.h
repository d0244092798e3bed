#pragma once

namespace rip {

// The layout tab as its scale, rotate, mirror, move and copy panels see it.
class IfBasicMediator
{
public:
    virtual ~IfBasicMediator() = default;
    virtual void reportChangeCopyCount() = 0;
    virtual void reportChangeCopyIntervalWay() = 0;
    virtual void reportChangeCopyMargin() = 0;
    virtual void reportChangeCopyPitch() = 0;
    virtual void reportChangeFixedRatio() = 0;
    virtual void reportChangeMirror() = 0;
    virtual void reportChangeMove() = 0;
    virtual void reportChangeRotate() = 0;
    virtual void reportChangeScale() = 0;
    virtual void reportChangeScaleValid() = 0;
};

} // namespace rip
