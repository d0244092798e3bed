#pragma once

namespace rip {

// The layout tab as the commands of its popup menus see it.
class IfImageEditActionsMediator
{
public:
    virtual ~IfImageEditActionsMediator() = default;
    virtual void reportActionClearGroup() = 0;
    virtual void reportChangeActionMirror(bool mirror) = 0;
    virtual void reportChangeActionRotate(int degrees) = 0;
};

} // namespace rip
