#pragma once

namespace rip {

// A panel, list or preview of the layout and tiling tabs: the hub redisplays it through this.
class IfImageEditColleague
{
public:
    virtual ~IfImageEditColleague() = default;
    virtual void forceDisp() = 0;
};

} // namespace rip
