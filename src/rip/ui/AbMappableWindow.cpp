/*
 * Builds a frameless window once: components are created before their map is localised, and the
 * window is shown after layout, when its contents are complete.
 */
#include "rip/ui/AbMappableWindow.h"

#include "rip/ui/ScreenPlace.h"

namespace rip {

AbMappableWindow::AbMappableWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    ScreenPlace::keep(this);
}

void AbMappableWindow::build()
{
    if (i_bBuilt)
        return;
    i_bBuilt = true;
    _buildWindow();
}

void AbMappableWindow::_buildWindow()
{
    _createComponents();
    i_mprCmp.localize();
    _layoutComponents();
    show();
}

void AbMappableWindow::update(QObject*, const cmn::ComponentEvent&)
{
}

} // namespace rip
