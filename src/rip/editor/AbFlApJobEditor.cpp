/*
 * Extends the flatbed editor with separation tabs and checks, running the base step first where
 * there is one.
 */
#include "rip/editor/AbFlApJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

bool AbFlApJobEditor::_checkProfileSelection()
{
    return _checkProfiles(false);
}

bool AbFlApJobEditor::_checkPropExist(bool reset)
{
    const bool sets = AbFlatJobEditor::_checkPropExist(reset);
    // The base result stands last, so both checks run even when the first one fails.
    return _checkSeparationSets(reset) && sets;
}

void AbFlApJobEditor::_createComponents()
{
    AbFlatJobEditor::_createComponents();
    _createSeparationTabs(EditorTabs::FL_AP_IMAGE, EditorTabs::AP_COLOR, EditorTabs::AP_CONDITIONS, true);
}

void AbFlApJobEditor::_checkProfileInstalled()
{
    _repairProfiles(false);
}

} // namespace rip
