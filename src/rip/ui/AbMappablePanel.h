#pragma once

#include "rip/action/ComponentMapper.h"
#include "rip/ui/IfComponentObserver.h"

#include <QWidget>

namespace rip {

// The base of every property panel. A panel is built in two phases: construct it, then
// build() it, which creates its widgets (_createComponents, registering each in the component
// map), localises the whole map from the component names, and lays them out
// (_layoutComponents). Settings are loaded later by the window (loadProperty). The panel is
// the observer of the widgets it creates: their events arrive at update.
class AbMappablePanel : public QWidget, public IfComponentObserver
{
public:
    explicit AbMappablePanel(QWidget* parent = nullptr);
    explicit AbMappablePanel(const QString& name, QWidget* parent = nullptr);

    using QWidget::update;

    // The second phase of construction; runs once.
    void build();

    // Fills the widgets from the document; the base passes the call on to every mapped panel,
    // in component-name order.
    virtual void loadProperty();
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Writes the widgets back into the document; the base passes the call on like loadProperty.
    virtual void updateProperty();

    ComponentMapper& getComponentMapper() { return i_mprCmp; }

    // Calls loadProperty or updateProperty on every panel of the map, in name order.
    static void loadPanels(const ComponentMapper& map);
    static void updatePanels(const ComponentMapper& map);

protected:
    virtual void _buildPanel();
    virtual void _createComponents() = 0;
    virtual void _layoutComponents() = 0;

    ComponentMapper i_mprCmp;

private:
    bool i_bBuilt = false;
};

} // namespace rip
