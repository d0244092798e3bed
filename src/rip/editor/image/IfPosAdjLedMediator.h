#pragma once

namespace rip {

// The flatbed layout tab as its LED position adjustment sees it.
class IfPosAdjLedMediator
{
public:
    virtual ~IfPosAdjLedMediator() = default;
    virtual void reportChangePosAdjLed() = 0;
    virtual void reportGetLed() = 0;
    virtual void reportImageOriginPoint(double scan, double feed) = 0;
    virtual void reportLedState(int state) = 0;
};

} // namespace rip
