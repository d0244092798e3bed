#include "rip/editor/AbVrApJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

bool AbVrApJobEditor::_checkProfileSelection()
{
    return _checkProfiles(false);
}

bool AbVrApJobEditor::_checkPropExist(bool reset)
{
    const bool sets = AbVrtclJobEditor::_checkPropExist(reset);
    return _checkSeparationSets(reset) && sets;
}

void AbVrApJobEditor::_createComponents()
{
    AbVrtclJobEditor::_createComponents();
    _createSeparationTabs(EditorTabs::VR_AP_IMAGE, EditorTabs::AP_COLOR, EditorTabs::AP_CONDITIONS, false);
}

void AbVrApJobEditor::_checkProfileInstalled()
{
    _repairProfiles(false);
}

} // namespace rip
