#pragma once

#include "rip/main/MainGuidancePanel.h"

namespace rip {

// The guidance area of the job editor: the guidance pane "sp001____" (the newest 100 lines,
// 40 pixels high, vertical scroll bar always) filling the panel.
class EditorGuidancePanel final : public MainGuidancePanel
{
public:
    static constexpr int EDITOR_MAX_LINE = 100;

    EditorGuidancePanel() : MainGuidancePanel(nullptr, EDITOR_MAX_LINE) {}
};

} // namespace rip
