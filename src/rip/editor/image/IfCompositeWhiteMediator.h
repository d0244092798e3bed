#pragma once

namespace rip {

// The colour layout tab as its automatic white composition panel sees it.
class IfCompositeWhiteMediator
{
public:
    virtual ~IfCompositeWhiteMediator() = default;
    virtual void reportChangeAutoWhite() = 0;
};

} // namespace rip
