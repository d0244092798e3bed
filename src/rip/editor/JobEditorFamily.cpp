/*
 * Adapts the common job editor to each pair of media shape and method. The choices are made at
 * compile time: colour families go to the colour and tile helpers, while separation families
 * mostly fall back on AbJobEditor, and flatbed adds the print-area steps. The tab class names come
 * from one constant table indexed by the two enums.
 */
#include "rip/editor/JobEditorFamily.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

namespace {

// The tabs of a family: its layout tab, and its tiling tab (colour) or its colour and
// print-settings tabs (separations).
struct FamilyTabs
{
    const char* image;
    const char* tile;
    // Null in the colour rows, because _createColorTabs() is given only the layout and tiling
    // names.
    const char* color;
    const char* conditions;
};

// By media shape (roll, flatbed), then by method (colour, application and RIP separation).
constexpr FamilyTabs FAMILY_TABS[2][3] = {
    //  layout tab               tiling tab           colour tab            print-settings tab
    {{EditorTabs::VR_CL_IMAGE, EditorTabs::VR_TILE, nullptr, nullptr},
     {EditorTabs::VR_AP_IMAGE, nullptr, EditorTabs::AP_COLOR, EditorTabs::AP_CONDITIONS},
     {EditorTabs::VR_RP_IMAGE, nullptr, EditorTabs::RP_COLOR, EditorTabs::RP_CONDITIONS}},
    {{EditorTabs::FL_CL_IMAGE, EditorTabs::FL_TILE, nullptr, nullptr},
     {EditorTabs::FL_AP_IMAGE, nullptr, EditorTabs::AP_COLOR, EditorTabs::AP_CONDITIONS},
     {EditorTabs::FL_RP_IMAGE, nullptr, EditorTabs::RP_COLOR, EditorTabs::RP_CONDITIONS}},
};

// The enum values are the indexes, so their order must match the table: Flat with AppSep reads
// FAMILY_TABS[1][1], which holds FL_AP_IMAGE, no tiling tab, AP_COLOR and AP_CONDITIONS.
template <EditorMedia Media, EditorMethod Method>
constexpr FamilyTabs TABS = FAMILY_TABS[static_cast<int>(Media)][static_cast<int>(Method)];

} // namespace

template <EditorMedia Media, EditorMethod Method>
void JobEditorFamily<Media, Method>::reportEditModeChanged()
{
    if constexpr (COLOR)
        _switchTileMode(TABS<Media, Method>.image, TABS<Media, Method>.tile);
    else
        AbJobEditor::reportEditModeChanged();
}

template <EditorMedia Media, EditorMethod Method>
bool JobEditorFamily<Media, Method>::_checkParam()
{
    if constexpr (COLOR)
        return _checkColorParam(FLAT);
    else
        return AbJobEditor::_checkParam();
}

template <EditorMedia Media, EditorMethod Method>
bool JobEditorFamily<Media, Method>::_checkProfileSelection()
{
    return _checkProfiles(COLOR);
}

template <EditorMedia Media, EditorMethod Method>
bool JobEditorFamily<Media, Method>::_checkPropExist(bool reset)
{
    bool device = AbJobEditor::_checkPropExist(reset);
    // The call stands left of && so that it runs even when the base check has already failed; the
    // other way round, short-circuiting would skip it.
    if constexpr (FLAT)
        device = _checkPrintAreaSet(reset) && device;
    // Stored before it is combined, so the set check also runs whatever the device result was. One
    // pass therefore carries out every check, and a single false makes the whole result false.
    const bool sets = COLOR ? _checkColorSets(reset) : _checkSeparationSets(reset);
    return sets && device;
}

template <EditorMedia Media, EditorMethod Method>
bool JobEditorFamily<Media, Method>::_checkJobOverlap()
{
    if constexpr (COLOR)
        return _checkTileOverlap();
    else
        return AbJobEditor::_checkJobOverlap();
}

template <EditorMedia Media, EditorMethod Method>
void JobEditorFamily<Media, Method>::_setEditMode()
{
    if constexpr (COLOR)
        _setColorEditMode();
    else
        i_iEditMode = JOB_EDIT_MODE_PAGE;
}

template <EditorMedia Media, EditorMethod Method>
void JobEditorFamily<Media, Method>::_createComponents()
{
    // The base components are created before the family's tabs are added.
    AbJobEditor::_createComponents();
    constexpr FamilyTabs tabs = TABS<Media, Method>;
    if constexpr (COLOR)
        _createColorTabs(tabs.image, tabs.tile, FLAT);
    else
        _createSeparationTabs(tabs.image, tabs.color, tabs.conditions, FLAT);
}

template <EditorMedia Media, EditorMethod Method>
void JobEditorFamily<Media, Method>::_checkProfileInstalled()
{
    _repairProfiles(COLOR);
}

template <EditorMedia Media, EditorMethod Method>
void JobEditorFamily<Media, Method>::_notices()
{
    // Colour families do not call the base notices from here; they run the cut check, preceded on
    // flatbed by the special-colour check.
    if constexpr (COLOR) {
        if constexpr (FLAT)
            _checkSpecialColorComposition();
        _checkCutControl();
    } else {
        AbJobEditor::_notices();
    }
}

template <EditorMedia Media, EditorMethod Method>
bool JobEditorFamily<Media, Method>::_isPrintLayoutRelated() const
{
    if constexpr (Method == EditorMethod::RipSep)
        return true;
    else
        return AbJobEditor::_isPrintLayoutRelated();
}

// Explicit instantiation emits the members defined in this file. The header declares the same list
// as extern templates, so a pair missing from TOVRA_EDITOR_FAMILIES would fail to link when used.
#define TOVRA_INSTANTIATE(media, method) template class JobEditorFamily<media, method>;
TOVRA_EDITOR_FAMILIES(TOVRA_INSTANTIATE)
#undef TOVRA_INSTANTIATE

} // namespace rip
