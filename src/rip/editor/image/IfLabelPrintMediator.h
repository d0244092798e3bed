#pragma once

namespace rip {

// The layout tab as its label print panel sees it: one report per label item.
class IfLabelPrintMediator
{
public:
    virtual ~IfLabelPrintMediator() = default;
    virtual void reportChangeColorAdjust() = 0;
    virtual void reportChangeColorMatching() = 0;
    virtual void reportChangeColorReplace() = 0;
    virtual void reportChangeDeviceAdjust() = 0;
    virtual void reportChangeFileName() = 0;
    virtual void reportChangeImageEdit() = 0;
    virtual void reportChangeLabelPrint() = 0;
    virtual void reportChangeLabelSize() = 0;
    virtual void reportChangePrintDate() = 0;
    virtual void reportChangePrintMode() = 0;
    virtual void reportChangeRemark() = 0;
    virtual void reportChangeSpecialColor() = 0;
};

} // namespace rip
