/*
 * Adds the print-area set to the property check and runs it even when the base check fails.
 */
#include "rip/editor/AbFlatJobEditor.h"

#include "rip/editor/EditorTabs.h"

namespace rip {

bool AbFlatJobEditor::_checkPropExist(bool reset)
{
    const bool device = AbJobEditor::_checkPropExist(reset);
    return _checkPrintAreaSet(reset) && device;
}

} // namespace rip
