#pragma once

namespace rip {

// The layout tab as its job, page and plate lists see it.
class IfImageEditListMediator
{
public:
    virtual ~IfImageEditListMediator() = default;
    virtual void reportChangeOrder() = 0;
    virtual void reportChangeSelect() = 0;
    virtual void reportClearGroup() = 0;
};

} // namespace rip
