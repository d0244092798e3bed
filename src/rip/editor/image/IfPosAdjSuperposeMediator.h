#pragma once

namespace rip {

// The colour layout tab as its superposition adjustment sees it.
class IfPosAdjSuperposeMediator
{
public:
    virtual ~IfPosAdjSuperposeMediator() = default;
    virtual void reportChangeSuperpose() = 0;
};

} // namespace rip
