#pragma once

#include "rip/instance/ClassUtil.h"

#include <QString>

class QTabWidget;

namespace rip {

class AbClColorEditPanel;
class AbTabablePanel;

// Registers the colour tabs under the class names the editor families ask for, and holds the
// class name under which the colour-replacement sub-tab registers its factory.
class ColorClasses final
{
public:
    ColorClasses() = delete;
    static void registerClasses();

    // The colour-replacement sub-tab. The colour tab of a model that allows colour replacement
    // makes it with itself, the component name "pl___r000" and its sub-tab pane (the panel
    // places itself there as the next tab), then builds it (`build()`); the panel must implement
    // IfColorReplaceSubTab. Without a registration the tab has no replacement sub-tab.
    static constexpr const char* REPLACE_PANEL = "zorvik.rip.editor.color.replace.ReplacePanel";
    using ReplaceFactory = ClassUtil::WindowFactory<AbTabablePanel, AbClColorEditPanel*, QString, QTabWidget*>;

    template <class Panel>
    static void registerReplacePanel()
    {
        registerReplacePanel(ReplaceFactory([](AbClColorEditPanel* tab, QString name, QTabWidget* pane) -> AbTabablePanel* {
            return new Panel(tab, name, pane);
        }));
    }
    static void registerReplacePanel(ReplaceFactory factory);
    static void unregisterReplacePanel();
    // A new replacement sub-tab, or null when none is registered.
    static AbTabablePanel* createReplacePanel(AbClColorEditPanel* tab, const QString& name, QTabWidget* pane);
};

} // namespace rip
