#pragma once

namespace rip {

// The colour layout tab as its edge, cut-line and register-mark panels see it.
class IfClImgMediator
{
public:
    virtual ~IfClImgMediator() = default;
    virtual void reportChangeCutLine() = 0;
    virtual void reportChangeEdge() = 0;
    virtual void reportChangeRegisterMark() = 0;
};

} // namespace rip
