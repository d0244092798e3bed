#pragma once

#include "rip/viewer/AbViewerSpnPanel.h"

namespace rip {

// One viewer inside a scroll pane that fills the panel; the owner sizes the viewer.
class ViewerSpnPanel final : public AbViewerSpnPanel
{
public:
    explicit ViewerSpnPanel(QWidget* parent = nullptr);
};

} // namespace rip
