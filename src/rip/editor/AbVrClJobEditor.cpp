/*
 * Answers the window's hooks for roll-media colour jobs by passing each to a shared helper with
 * this family's tabs and flags. Creating the tabs and switching the edit mode name the same image
 * and tile tabs, so change them together.
 */
#include "rip/editor/AbVrClJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

void AbVrClJobEditor::reportEditModeChanged()
{
    _switchTileMode(EditorTabs::VR_CL_IMAGE, EditorTabs::VR_TILE);
}

bool AbVrClJobEditor::_checkParam()
{
    return _checkColorParam(false);
}

bool AbVrClJobEditor::_checkProfileSelection()
{
    return _checkProfiles(true);
}

bool AbVrClJobEditor::_checkPropExist(bool reset)
{
    // Held in a variable so that a failing colour-set check cannot short-circuit it: both checks
    // run.
    const bool device = AbVrtclJobEditor::_checkPropExist(reset);
    return _checkColorSets(reset) && device;
}

bool AbVrClJobEditor::_checkJobOverlap()
{
    return _checkTileOverlap();
}

void AbVrClJobEditor::_setEditMode()
{
    _setColorEditMode();
}

void AbVrClJobEditor::_createComponents()
{
    AbVrtclJobEditor::_createComponents();
    _createColorTabs(EditorTabs::VR_CL_IMAGE, EditorTabs::VR_TILE, false);
}

void AbVrClJobEditor::_checkProfileInstalled()
{
    _repairProfiles(true);
}

void AbVrClJobEditor::_notices()
{
    _checkCutControl();
}

} // namespace rip
