/*
 * Lets a command run only while no job editor is open; bShow decides whether a refusal is also
 * shown, never the answer itself.
 */
#include "rip/main/enabler/EnblrCloseJobEditor.h"

#include "rip/editor/EditorControler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/instance/MainWindow.h"

namespace rip {

bool EnblrCloseJobEditor::isEnabled(bool bShow)
{
    if (!EditorControler::getInstance().isJobEditorAlive())
        return true;
    if (bShow)
        MsgIssue::advice(MainWindow::getGuidance(), MsgLocalizer::getInstance().getString(QString::fromLatin1(MSG_ADVICE)));
    return false;
}

} // namespace rip
