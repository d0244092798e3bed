/*
 * Roll-media editor hooks for RIP separation, passing the profile and settings work to shared
 * helpers.
 */
#include "rip/editor/AbVrRpJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

bool AbVrRpJobEditor::_checkProfileSelection()
{
    return _checkProfiles(false);
}

bool AbVrRpJobEditor::_checkPropExist(bool reset)
{
    // The base check runs first and its result is kept, so both checks run whatever either
    // answers.
    const bool sets = AbVrtclJobEditor::_checkPropExist(reset);
    return _checkSeparationSets(reset) && sets;
}

void AbVrRpJobEditor::_createComponents()
{
    AbVrtclJobEditor::_createComponents();
    _createSeparationTabs(EditorTabs::VR_RP_IMAGE, EditorTabs::RP_COLOR, EditorTabs::RP_CONDITIONS, false);
}

void AbVrRpJobEditor::_checkProfileInstalled()
{
    _repairProfiles(false);
}

} // namespace rip
