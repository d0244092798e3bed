/*
 * Builds a panel once and passes settings down a tree of panels: loadProperty and updateProperty
 * call the same method on the panels in the own map, which do likewise for theirs.
 */
#include "rip/ui/AbMappablePanel.h"

namespace rip {

AbMappablePanel::AbMappablePanel(QWidget* parent)
    : QWidget(parent)
{
}

AbMappablePanel::AbMappablePanel(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
}

void AbMappablePanel::build()
{
    if (i_bBuilt)
        return;
    i_bBuilt = true;
    _buildPanel();
}

void AbMappablePanel::_buildPanel()
{
    _createComponents();
    i_mprCmp.localize();
    _layoutComponents();
}

void AbMappablePanel::loadPanels(const ComponentMapper& map)
{
    // The cast gives null for components that are not panels, which are skipped.
    for (const QString& name : map.getKeyIterator())
        if (auto* panel = dynamic_cast<AbMappablePanel*>(map.getComponent(name)))
            panel->loadProperty();
}

void AbMappablePanel::updatePanels(const ComponentMapper& map)
{
    for (const QString& name : map.getKeyIterator())
        if (auto* panel = dynamic_cast<AbMappablePanel*>(map.getComponent(name)))
            panel->updateProperty();
}

void AbMappablePanel::loadProperty()
{
    // An override that has nested panels must call this base method, or they are not loaded.
    loadPanels(i_mprCmp);
}

void AbMappablePanel::update(QObject*, const cmn::ComponentEvent&)
{
}

void AbMappablePanel::updateProperty()
{
    updatePanels(i_mprCmp);
}

} // namespace rip
