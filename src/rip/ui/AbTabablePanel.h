#pragma once

#include "rip/ui/AbMappablePanel.h"

class QTabWidget;

namespace rip {

// A panel that is one tab of a tabbed pane. Made with a pane, it is added to it as the new last
// tab at once, so that the localisation of its window's map finds it there and makes the
// localised text of its name the tab's title.
class AbTabablePanel : public AbMappablePanel
{
public:
    explicit AbTabablePanel(const QString& name, QWidget* parent = nullptr);
    AbTabablePanel(const QString& name, QTabWidget* parentTab);

    QTabWidget* getParentTab() const { return i_tabParent; }
    // Only records the pane (the panel is not added to it).
    void setParentTab(QTabWidget* pane) { _setParentTab(pane); }

protected:
    virtual void _setParentTab(QTabWidget* pane) { i_tabParent = pane; }

    QTabWidget* i_tabParent = nullptr;
};

} // namespace rip
