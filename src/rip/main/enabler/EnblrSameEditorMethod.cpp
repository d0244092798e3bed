/*
 * Compares the method index held by the open editor with the job list's current one; without an
 * open editor the index is not consulted.
 */
#include "rip/main/enabler/EnblrSameEditorMethod.h"

#include "rip/editor/EditorControler.h"
#include "rip/main/enabler/SelectionWalk.h"

namespace rip {

bool EnblrSameEditorMethod::isEnabled(bool bShow)
{
    const EditorControler& editor = EditorControler::getInstance();
    if (!editor.isJobEditorAlive() || editor.i_idxMethod == SelectionWalk::getMethod())
        return true;
    SelectionWalk::advise(bShow, MSG_ADVICE);
    return false;
}

} // namespace rip
