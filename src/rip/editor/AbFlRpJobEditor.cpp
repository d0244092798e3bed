/*
 * Gives the flatbed editor its RIP separation tabs, profile handling and set checks through
 * inherited helpers.
 */
#include "rip/editor/AbFlRpJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

bool AbFlRpJobEditor::_checkProfileSelection()
{
    return _checkProfiles(false);
}

bool AbFlRpJobEditor::_checkPropExist(bool reset)
{
    // Held in a variable so that a failure here does not skip the separation sets.
    const bool sets = AbFlatJobEditor::_checkPropExist(reset);
    return _checkSeparationSets(reset) && sets;
}

void AbFlRpJobEditor::_createComponents()
{
    AbFlatJobEditor::_createComponents();
    _createSeparationTabs(EditorTabs::FL_RP_IMAGE, EditorTabs::RP_COLOR, EditorTabs::RP_CONDITIONS, true);
}

void AbFlRpJobEditor::_checkProfileInstalled()
{
    _repairProfiles(false);
}

} // namespace rip
