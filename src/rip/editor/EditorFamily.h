#pragma once

namespace rip {

// The two things that pick a job editor's family and its arrangement check: the media shape of
// the printer and the method of the layout.
enum class EditorMedia { Roll, Flat };
enum class EditorMethod { Color, AppSep, RipSep };

// Every media shape with every method: the families a class is made for.
#define TOVRA_EDITOR_FAMILIES(FAMILY) \
    FAMILY(EditorMedia::Roll, EditorMethod::Color) \
    FAMILY(EditorMedia::Roll, EditorMethod::AppSep) \
    FAMILY(EditorMedia::Roll, EditorMethod::RipSep) \
    FAMILY(EditorMedia::Flat, EditorMethod::Color) \
    FAMILY(EditorMedia::Flat, EditorMethod::AppSep) \
    FAMILY(EditorMedia::Flat, EditorMethod::RipSep)

} // namespace rip
