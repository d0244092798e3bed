#pragma once

#include "rip/action/ComponentMapper.h"
#include "rip/ui/IfComponentObserver.h"

#include <QWidget>

namespace rip {

// The base of the undecorated windows (the start-up window). Built in two phases: construct,
// then build(): create, localise, lay out, show. No settings, no listeners.
class AbMappableWindow : public QWidget, public IfComponentObserver
{
public:
    explicit AbMappableWindow(QWidget* parent = nullptr);

    using QWidget::update;

    void build();
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    ComponentMapper& getComponentMapper() { return i_mprCmp; }

protected:
    virtual void _buildWindow();
    virtual void _createComponents() = 0;
    virtual void _layoutComponents() = 0;

    ComponentMapper i_mprCmp;

private:
    bool i_bBuilt = false;
};

} // namespace rip
