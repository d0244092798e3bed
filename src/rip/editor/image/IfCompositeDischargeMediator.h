#pragma once

namespace rip {

// The colour layout tab as its automatic discharge composition panel sees it.
class IfCompositeDischargeMediator
{
public:
    virtual ~IfCompositeDischargeMediator() = default;
    virtual void reportChangeAutoDischarge() = 0;
};

} // namespace rip
