#pragma once

namespace rip {

// The colour layout tab as its paneling panels see it.
class IfPanelMediator
{
public:
    virtual ~IfPanelMediator() = default;
    virtual void reportChangePanelCounts() = 0;
    virtual void reportChangePanelOffset() = 0;
    virtual void reportChangePanelSize() = 0;
    virtual void reportChangePanelSizeWay() = 0;
    virtual void reportChangePanelType() = 0;
    virtual void reportChangePanelTypeOn() = 0;
};

} // namespace rip
