#pragma once

namespace rip {

// The flatbed layout tab as its register-mark position adjustment sees it.
class IfPosAdjRegisterMarkMediator
{
public:
    virtual ~IfPosAdjRegisterMarkMediator() = default;
    virtual void reportChangePosAdjRegisterMark() = 0;
    virtual void reportGetRegisterMark() = 0;
    virtual void reportRegisterMarkState(int state) = 0;
};

} // namespace rip
