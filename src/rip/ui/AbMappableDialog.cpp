/*
 * Builds a modal dialog in a fixed order and passes loading and saving of settings to the panels
 * in its component map.
 */
#include "rip/ui/AbMappableDialog.h"

#include "rip/ui/WindowHooks.h"
#include "rip/ui/AbMappablePanel.h"
#include "rip/ui/ScreenPlace.h"

namespace rip {

AbMappableDialog::AbMappableDialog(QWidget* owner, const QString& title)
    : QDialog(owner)
{
    setModal(true);
    setWindowTitle(title);
    // The body is asked for through a lambda because a virtual call made directly in this
    // constructor would not reach the derived class.
    ScreenPlace::keep(this, [this] { return _screenBody(); });
}

void AbMappableDialog::build()
{
    if (i_bBuilt)
        return;
    // Set before building, so a nested build() call returns at once.
    i_bBuilt = true;
    _buildDialog();
}

void AbMappableDialog::_buildDialog()
{
    _createComponents();
    i_mprCmp.localize();
    _layoutComponents();
    _loadProperty();
    _addListeners();
}

void AbMappableDialog::_addListeners()
{
    WindowHooks::windowBuilt(this);
}

void AbMappableDialog::_loadProperty()
{
    AbMappablePanel::loadPanels(i_mprCmp);
}

bool AbMappableDialog::updateProperty()
{
    AbMappablePanel::updatePanels(i_mprCmp);
    return true;
}

void AbMappableDialog::update(QObject*, const cmn::ComponentEvent&)
{
}

} // namespace rip
