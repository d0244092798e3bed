#pragma once

namespace rip {

// The roll colour layout tab as its seal copy panel sees it.
class IfVlPanelMediator
{
public:
    virtual ~IfVlPanelMediator() = default;
    virtual void reportChangePanelSealCopyCounts() = 0;
    virtual void reportChangePanelSealCopyMargin() = 0;
    virtual void reportChangePanelSealCopyReferenceLine() = 0;
    virtual void reportChangePanelSealCopyRollerMargin() = 0;
};

} // namespace rip
