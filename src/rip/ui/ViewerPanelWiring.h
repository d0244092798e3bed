#pragma once

namespace rip {

class AbViewerSpnPanel;
class IfComponentObserver;

// The listeners of the scrolling viewer panels: one passes the panel's resizes on, one the
// viewport's scroll changes; both are recorded and started.
class ViewerPanelWiring final
{
public:
    ViewerPanelWiring() = delete;
    static void recordScrolling(AbViewerSpnPanel* panel, IfComponentObserver* observer);
};

} // namespace rip
