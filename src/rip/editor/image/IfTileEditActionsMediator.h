#pragma once

namespace rip {

// The tiling tab as the commands of its popup menu see it.
class IfTileEditActionsMediator
{
public:
    virtual ~IfTileEditActionsMediator() = default;
    virtual void reportChangeActionRotate(int degrees) = 0;
};

} // namespace rip
