#pragma once

#include <QtGlobal>

#include <functional>

class QTabWidget;
class QWidget;

namespace rip {

class AbConditionsPanel;

// Makes the print-mode panel ("pl___p000") of a print-settings tab as the first tab of its
// lower pane: the colour panel or the separation panel. The panel is a condition colleague and
// a device-profile colleague of the tab.
class PrintModePanelFactory final
{
public:
    using Maker = std::function<QWidget*(AbConditionsPanel* tab, QTabWidget* pane, bool color)>;

    PrintModePanelFactory() = delete;

    static QWidget* create(AbConditionsPanel* tab, QTabWidget* pane, bool color);
    // Replaces the maker (null: the built-in one).
    static void setMaker(Maker maker);
};

} // namespace rip
