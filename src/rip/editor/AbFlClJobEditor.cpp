/*
 * Fills the flatbed editor's hooks with the colour variants, leaving the work to inherited helpers
 * that take the tab names or a flag.
 */
#include "rip/editor/AbFlClJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

void AbFlClJobEditor::reportEditModeChanged()
{
    _switchTileMode(EditorTabs::FL_CL_IMAGE, EditorTabs::FL_TILE);
}

bool AbFlClJobEditor::_checkParam()
{
    return _checkColorParam(true);
}

bool AbFlClJobEditor::_checkProfileSelection()
{
    return _checkProfiles(true);
}

bool AbFlClJobEditor::_checkPropExist(bool reset)
{
    const bool flat = AbFlatJobEditor::_checkPropExist(reset);
    // The colour sets are checked even when the base check has failed, so one pass covers both.
    return _checkColorSets(reset) && flat;
}

bool AbFlClJobEditor::_checkJobOverlap()
{
    return _checkTileOverlap();
}

void AbFlClJobEditor::_setEditMode()
{
    _setColorEditMode();
}

void AbFlClJobEditor::_createComponents()
{
    // The base step makes the tab pane, so it has to run before tabs are added.
    AbFlatJobEditor::_createComponents();
    _createColorTabs(EditorTabs::FL_CL_IMAGE, EditorTabs::FL_TILE, true);
}

void AbFlClJobEditor::_checkProfileInstalled()
{
    _repairProfiles(true);
}

void AbFlClJobEditor::_notices()
{
    _checkSpecialColorComposition();
    _checkCutControl();
}

} // namespace rip
