#pragma once

namespace rip {

// The colour layout tab as its tile execution panel sees it.
class IfTileExecMediator
{
public:
    virtual ~IfTileExecMediator() = default;
    virtual void reportPressExecTile() = 0;
};

} // namespace rip
