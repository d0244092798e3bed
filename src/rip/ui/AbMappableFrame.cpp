/*
 * Builds a main window once and shows it, and passes loading and saving of settings to the panels
 * in its component map.
 */
#include "rip/ui/AbMappableFrame.h"

#include "rip/ui/WindowHooks.h"
#include "rip/ui/AbMappablePanel.h"
#include "rip/ui/ScreenPlace.h"

namespace rip {

AbMappableFrame::AbMappableFrame(QWidget* parent)
    : QMainWindow(parent)
{
    ScreenPlace::keep(this, [this] { return _screenBody(); });
}

QWidget* AbMappableFrame::_screenBody() const
{
    // Null until a derived class has set a central widget.
    return centralWidget();
}

void AbMappableFrame::build()
{
    if (i_bBuilt)
        return;
    i_bBuilt = true;
    _buildFrame();
}

void AbMappableFrame::_buildFrame()
{
    // The widgets must be in the map before it is localised and its panels are loaded.
    _createComponents();
    i_mprCmp.localize();
    _layoutComponents();
    _loadProperty();
    _addListeners();
    // Shown last, so the window first appears with its texts, layout and settings in place.
    show();
}

void AbMappableFrame::_addListeners()
{
    WindowHooks::windowBuilt(this);
}

void AbMappableFrame::_loadProperty()
{
    AbMappablePanel::loadPanels(i_mprCmp);
}

bool AbMappableFrame::updateProperty()
{
    AbMappablePanel::updatePanels(i_mprCmp);
    return true;
}

void AbMappableFrame::update(QObject*, const cmn::ComponentEvent&)
{
}

} // namespace rip
