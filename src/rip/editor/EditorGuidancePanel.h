#pragma once

#include "rip/ui/GuidancePanel.h"

namespace rip {

// The guidance area of the job editor: the guidance pane "sp001____" (the newest 100 lines,
// 40 pixels high, vertical scroll bar always) filling the panel.
class EditorGuidancePanel final : public GuidancePanel
{
public:
    static constexpr int EDITOR_MAX_LINE = 100;

    EditorGuidancePanel() : GuidancePanel(EDITOR_MAX_LINE) {}
};

} // namespace rip
