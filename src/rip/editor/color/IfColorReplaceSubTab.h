#pragma once

#include "rip/editor/EditJobLister.h"

namespace rip {

// What the colour tab asks of its colour-replacement sub-tab besides the colleague interfaces
// (the sub-tab also implements IfColorEditColleague, IfDeviceProfileRelatedColleague,
// IfSpecialColorsetRelatedColleague and IfColorPropEditColleague, and the tab registers it
// with each list it belongs to).
class IfColorReplaceSubTab {
public:
    virtual ~IfColorReplaceSubTab() = default;

    // The job whose replacement set is shown (after every change of the current job).
    virtual void forceSetEditJob(const EditJobLister::Job& job) = 0;
    // The page selected in the page list (page edit mode), 1-based.
    virtual void forceSetSelectedPage(int page) = 0;
    // The matching sub-tab changed the rendering mode.
    virtual void forceRenderingModeChanged() = 0;
};

} // namespace rip
